/*
 * Checks every frame which registered zones the camera stands in, and runs one shared alarm for
 * them all. Registering a zone starts the watch if none runs, and the watch ends by itself once no
 * zone is left. The list of occupied zones is the state that counts: a change to it raises the
 * alarm, or ends it when the list is empty.
 */
#include "features/ar/hazards/HazardManager.h"

#include "features/ar/hazards/HLPTargetGameObjectWrapper.h"
#include "features/ar/session/ARCamera.h"

namespace Tillora {
namespace {

auto Is(const HLPTargetGameObjectWrapper* zone)
{
    return [zone](const Ref<HLPTargetGameObjectWrapper>& other) { return other.Get() == zone; };
}

bool Holds(const HLPTargetGameObjectWrapper& zone, const QVector3D& user)
{
    const QVector3D away = user - zone.GetPosition();
    // Height is ignored, as the camera is carried well above the floor: an offset of (0.3, 1.6,
    // 0.4) counts as 0.5.
    return std::hypot(away.x(), away.z()) <= zone.proximityRadius;
}

} // namespace

void HazardManager::RegisterZone(HLPTargetGameObjectWrapper* zone)
{
    if (std::ranges::none_of(_activeZones, Is(zone)))
        _activeZones.emplace_back(zone);
    // A running watch sees new zones by itself, and a second would test them twice a frame.
    if (!watching)
        watching = StartRoutine(WatchZones());
}

void HazardManager::UnregisterZone(HLPTargetGameObjectWrapper* zone)
{
    // Entries whose zone is gone are swept out along with the one that leaves.
    const auto leaves = [zone](const auto& other) { return !other || other == zone; };
    std::erase_if(_activeZones, leaves);
    if (std::erase_if(_zonesWithUserInside, leaves) > 0 && _zonesWithUserInside.empty())
        EndAlarm();
}

Routine HazardManager::WatchZones()
{
    while (!_activeZones.empty()) {
        co_await NextFrame();
        TestProximity();
    }
}

void HazardManager::TestProximity()
{
    const auto* camera = FindARCamera();
    // Without a camera nothing is known, so a running alarm goes on.
    if (!camera)
        return;

    bool differs = false;
    for (const auto& zone : _activeZones) {
        const bool inside = zone && zone->checkProximity && Holds(*zone, camera->GetTransform()->Position());
        // Only a zone whose state has changed gets past here.
        if (!zone || inside == std::ranges::any_of(_zonesWithUserInside, Is(zone)))
            continue;
        differs = true;
        if (inside) {
            _zonesWithUserInside.push_back(zone);
            Log::Info("User entered hazard zone: {0}", zone->notificationTitle);
        } else {
            std::erase_if(_zonesWithUserInside, Is(zone));
            Log::Info("User left hazard zone: {0}", zone->notificationTitle);
        }
    }
    // Acting after the loop lets the user step from one zone into another within a frame without a
    // break in the alarm.
    if (differs)
        _zonesWithUserInside.empty() ? EndAlarm() : RaiseAlarm();
}

void HazardManager::RaiseAlarm()
{
    // The text comes from the first zone entered and stays while further zones join.
    if (const auto& first = _zonesWithUserInside.front(); !notification && NotificationGlobalManager::Instance) {
        notification = NotificationGlobalManager::Instance->ShowPersistentNotification(
            NotificationType::Negative, first->notificationTitle, first->notificationDescription);
    }
    if (_audioSource->IsPlaying())
        return;
    // The earliest entered zone with a sound of its own decides.
    const auto loud =
        std::ranges::find_if(_zonesWithUserInside, [](const auto& zone) { return !zone->proximitySound.isEmpty(); });
    _audioSource->PlayLooping(loud == _zonesWithUserInside.end() ? defaultDangerSound : (*loud)->proximitySound);
}

void HazardManager::EndAlarm()
{
    // Emptying the ticket first means that a repeated call withdraws nothing.
    if (const auto ticket = std::exchange(notification, {}); ticket && NotificationGlobalManager::Instance)
        NotificationGlobalManager::Instance->Withdraw(*ticket);
    if (_audioSource)
        _audioSource->Stop();
}

} // namespace Tillora
