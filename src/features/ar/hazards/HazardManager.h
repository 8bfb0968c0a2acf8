#pragma once

#include "engine/media/AudioSource.h"
#include "toolkit/feedback/NotificationGlobalManager.h"

namespace Tillora {

class HLPTargetGameObjectWrapper;

/// Keeps a notification up and an alarm sounding while the user stands in any hazard zone.
class HazardManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl defaultDangerSound MEMBER defaultDangerSound)

public:
    void RegisterZone(HLPTargetGameObjectWrapper* zone);
    void UnregisterZone(HLPTargetGameObjectWrapper* zone);

    QUrl defaultDangerSound;

protected:
    void OnWake() override { _audioSource = GetNode()->AddComponent<Engine::AudioSource>(); }

private:
    using Zones = std::vector<Ref<HLPTargetGameObjectWrapper>>;

    /// A routine, so that the app makes no frames for it while there is no zone.
    Routine WatchZones();
    void TestProximity();
    void RaiseAlarm();
    void EndAlarm();

    Ref<Engine::AudioSource> _audioSource;
    Zones _activeZones;
    /// In the order of entry.
    Zones _zonesWithUserInside;
    RoutineHandle watching;
    std::optional<NotificationGlobalManager::Ticket> notification;
};

} // namespace Tillora
