/*
 * Probes the connection in one routine: it resets the published state, looks for a running network
 * link, times a HEAD request, then grades the result. Every way out of the probe goes through
 * Conclude, which updates the state and raises the event.
 */
#include "core/net/InternetConnectionChecker.h"

#include "engine/net/Http.h"

#include <QNetworkInterface>

namespace Tillora {

using Quality = InternetConnectionChecker::ConnectionQuality;

namespace {

constexpr double TimeoutSeconds = 10;

} // namespace

void InternetConnectionChecker::OnStart()
{
    if (checkOnStart)
        CheckConnection();
}

void InternetConnectionChecker::CheckConnection()
{
    StartRoutine(Probe());
}

bool InternetConnectionChecker::HasNetworkInterface()
{
    // Loopback is left out because it can be running on a device that has no network.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning)
            && !link.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

Routine InternetConnectionChecker::Probe()
{
    Set(CurrentQuality, Quality::Unknown);
    Set(IsConnected, false);
    Set(Latency, 0);
    Log::Info("Checking internet connection...");
    if (!isNetworkReachable()) {
        Log::Warning("No network reachability. Internet connection is likely offline.");
        Conclude(Quality::NoConnection);
        co_return;
    }

    const double start = Clock::RealTime();
    const auto response =
        co_await Engine::HttpClient().Send({.url = pingAddress, .method = "HEAD", .timeoutSeconds = TimeoutSeconds});
    // An answer with an error status also counts as no connection.
    if (!response.IsSuccess()) {
        Log::Error("Internet Check Failed: {0}", response.error);
        Conclude(Quality::NoConnection);
        co_return;
    }
    // Must be set before Grade, which reads it. Seconds become whole milliseconds: 0.1207 gives
    // 120.
    Set(Latency, static_cast<int>((Clock::RealTime() - start) * 1000));
    Conclude(Grade());
}

// Both limits are exclusive. With the defaults, 201 ms is Poor, 200 and 75 are Good, and 74 is
// Excellent.
Quality InternetConnectionChecker::Grade() const
{
    if (Latency > poorConnectionThresholdMs) {
        Log::Warning("Internet connection is POOR. Latency: {0} ms", Latency);
        return Quality::Poor;
    }
    if (Latency < excellentConnectionThresholdMs) {
        Log::Info("Internet connection is EXCELLENT. Latency: {0} ms", Latency);
        return Quality::Excellent;
    }
    Log::Info("Internet connection is GOOD. Latency: {0} ms", Latency);
    return Quality::Good;
}

// The properties are set before the event is raised, so that handlers read the new state.
void InternetConnectionChecker::Conclude(ConnectionQuality quality)
{
    Set(IsConnected, quality != Quality::NoConnection);
    Set(CurrentQuality, quality);
    OnConnectionStatusChecked.Raise(quality);
}

} // namespace Tillora
