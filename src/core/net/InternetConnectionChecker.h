#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Probes the internet connection with one small request, and grades it by the time that the answer takes.
class InternetConnectionChecker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pingAddress MEMBER pingAddress NOTIFY changed)
    Q_PROPERTY(int poorConnectionThresholdMs MEMBER poorConnectionThresholdMs)
    Q_PROPERTY(int excellentConnectionThresholdMs MEMBER excellentConnectionThresholdMs)
    Q_PROPERTY(bool checkOnStart MEMBER checkOnStart)
    Q_PROPERTY(ConnectionQuality currentQuality MEMBER CurrentQuality NOTIFY changed)
    Q_PROPERTY(bool isConnected MEMBER IsConnected NOTIFY changed)
    Q_PROPERTY(int latency MEMBER Latency NOTIFY changed)

public:
    enum class ConnectionQuality { Unknown, NoConnection, Poor, Good, Excellent };
    Q_ENUM(ConnectionQuality)

    Q_INVOKABLE void CheckConnection();

    QString pingAddress = QStringLiteral("https://example.com");
    int poorConnectionThresholdMs = 200;
    int excellentConnectionThresholdMs = 75;
    bool checkOnStart = true;
    /// Whether the device is on any network at all.
    std::function<bool()> isNetworkReachable = HasNetworkInterface;

    ConnectionQuality CurrentQuality = ConnectionQuality::Unknown;
    bool IsConnected = false;
    int Latency = 0; ///< In milliseconds.
    Event<ConnectionQuality> OnConnectionStatusChecked;

protected:
    void OnStart() override;

private:
    static bool HasNetworkInterface();

    Routine Probe();
    ConnectionQuality Grade() const;
    void Conclude(ConnectionQuality quality);
};

} // namespace Tillora
