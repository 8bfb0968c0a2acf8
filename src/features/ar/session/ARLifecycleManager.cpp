/*
 * Runs the AR session's life for one visit to the scene: load the XR loader, activate session and
 * origin, check availability, start the subsystems, wait for tracking, then announce readiness.
 * Each step relies on the one before, and a fatal result ends the start through `GiveUp`. Leaving
 * the scene stops the subsystems but keeps the loader, which is released only when the application
 * quits. The two static flags outlast the component and so link one visit to the next.
 */
#include "features/ar/session/ARLifecycleManager.h"

#include "engine/xr/XrManager.h"
#include "features/ar/session/SessionSteps.h"
#include "toolkit/Feedback.h"

#include <QCoreApplication>

namespace Tillora {

using Engine::XrManager;
using Engine::XrSessionState;

namespace {

// In seconds.
constexpr int TrackingTimeout = 20;

QString StateName()
{
    return NameOf(XrManager::State());
}

} // namespace

void ARLifecycleManager::OnWake()
{
    // The flag is static, so a new visit starts by clearing it before anyone can take an earlier
    // session for this one.
    isReady = false;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ARLifecycleManager::OnApplicationQuit);
}

void ARLifecycleManager::OnEnable()
{
    Listen(Engine::XrProvider::OnStateChanged,
           [](XrSessionState state) { Log::Info("[DEBUG_SCANNER] ARSession State Changed: {0}", NameOf(state)); });
}

Routine ARLifecycleManager::StartAR()
{
    Log::Info("[DEBUG_SCANNER] Starting AR initialization...");
    if (!XrManager::Instance)
        co_return GiveUp("XR not configured");
    XrManager::Instance->InitializeLoader();
    if (!XrManager::ActiveLoader())
        co_return GiveUp("XR Loader failed");

    Log::Info("[DEBUG_SCANNER] XR Loader initialized. Enabling Session and Origin...");
    SessionSteps::SetActive(arSessionOrigin, arSession, true);
    // Gives the newly activated nodes a frame before the session is queried.
    co_await NextFrame();

    Log::Info("[DEBUG_SCANNER] Checking AR availability...");
    co_await SessionSteps::CheckAvailability();
    if (XrManager::State() == XrSessionState::Unsupported)
        co_return GiveUp("ERROR: AR Unsupported");
    if (hasHadPreviousSession && arSession)
        co_await ResetEarlierSession();

    Log::Info("[DEBUG_SCANNER] Starting AR subsystems. State: {0}", StateName());
    XrManager::Instance->StartSubsystems();
    co_await NextFrame();

    Log::Info("[DEBUG_SCANNER] Waiting for AR session tracking...");
    co_await SessionSteps::WaitForTracking(TrackingTimeout);
    if (XrManager::State() < XrSessionState::SessionTracking)
        Log::Warning("[DEBUG_SCANNER] Timed out waiting for SessionTracking ({0}s). State: {1}", TrackingTimeout,
                     StateName());
    HideLoading();
    // The states are compared by their order. A session still at or below `Installing` after the
    // wait is lost, while one that is further on but not yet tracking only earned the warning
    // above and counts as ready.
    if (XrManager::State() <= XrSessionState::Installing)
        co_return GiveUp("ERROR: Session failure. State: " + StateName());

    Log::Info("[DEBUG_SCANNER] AR Session is now fully active (IsReady=true). State: {0}", StateName());
    // Precedes the event, so that listeners who ask `IsReady` while handling it get true.
    isReady = true;
    OnARReady.Raise();
}

Routine ARLifecycleManager::ResetEarlierSession()
{
    Log::Info("[DEBUG_SCANNER] Subsequent session detected. Resetting AR session for cleanup...");
    // The loading display stays up after this routine; `StartAR` hides it once the wait for
    // tracking is over.
    ShowLoading("Synchronizing AR session...");
    arSession->Reset();
    co_await Seconds(0.5);
}

void ARLifecycleManager::GiveUp(const QString& reason)
{
    Log::Error("[DEBUG_SCANNER] {}", reason);
    Set(failed, true);
}

void ARLifecycleManager::StopAR()
{
    // Set even when the start had given up, so the next visit resets the session in that case too.
    hasHadPreviousSession = true;
    isReady = false;
    if (XrManager::ActiveLoader()) {
        Log::Info("[DEBUG_SCANNER] Stopping AR Subsystems...");
        XrManager::Instance->StopSubsystems();
        Log::Info("[DEBUG_SCANNER] AR Subsystems stopped (loader kept alive for Android).");
    }
    SessionSteps::SetActive(arSessionOrigin, arSession, false);
}

void ARLifecycleManager::OnApplicationQuit()
{
    if (!XrManager::ActiveLoader())
        return;
    XrManager::Instance->DeinitializeLoader();
    Log::Info("[DEBUG_SCANNER] AR Loader deinitialized on application quit.");
}

} // namespace Tillora
