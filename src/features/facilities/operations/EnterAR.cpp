/*
 * Moves to the AR scene and raises the caller's event only afterwards; a switch that throws ends
 * in false.
 */
#include "features/facilities/operations/EnterAR.h"

#include "session/SceneHandler.h"

namespace Tillora {

Async<bool> ProcessOperationSelectionAsync(Event<> AREvents::* userJoined)
{
    try {
        co_await SwitchTo(SceneName::ARScene);
    } catch (const std::exception&) {
        co_return false;
    }
    (Bus().AREvents.*userJoined).Raise();
    co_return true;
}

} // namespace Tillora
