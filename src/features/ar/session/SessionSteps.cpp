/*
 * Wraps the session calls used during a start as routines that poll the session state once a frame
 * and give up after a time limit.
 */
#include "features/ar/session/SessionSteps.h"

#include "engine/xr/XrManager.h"
#include "engine/xr/managers/XrSession.h"

namespace Tillora::SessionSteps {

using Engine::XrManager;
using enum Engine::XrSessionState;

namespace {

// Tests before it waits, so a condition that is already false costs no frame. A timeout is not
// reported: the caller must read the state afterwards.
Routine WaitWhile(bool (*condition)(), double timeoutSeconds)
{
    for (double waited = 0; condition() && waited < timeoutSeconds; waited += Clock::DeltaTime())
        co_await NextFrame();
}

} // namespace

void SetActive(Engine::Component* origin, Engine::Component* session, bool active)
{
    for (auto* component : {origin, session}) {
        if (component)
            component->SetNodeActive(active);
    }
}

Routine CheckAvailability()
{
    Engine::XrSession::CheckAvailability();
    co_await WaitWhile([] { return XrManager::State() == None || XrManager::State() == CheckingAvailability; }, 5);
}

Routine WaitForTracking(double timeoutSeconds)
{
    return WaitWhile([] { return XrManager::State() < SessionTracking; }, timeoutSeconds);
}

} // namespace Tillora::SessionSteps
