#include "devpages/SignInGate.h"

#include "core/EventBus.h"

namespace Tillora {

void SignInGate::OnEnable()
{
    // The overlay is the last thing that a session start opens.
    Listen(Bus().SceneHandlerEvents.OnOverlaySceneLoadComplete, &SignInGate::SessionStarted);
}

void SignInGate::Pass()
{
    if (started) {
        emit opened();
        return;
    }
    Set(waiting, true);
    Bus().SceneHandlerEvents.OpenSceneRequest.Raise(SceneName::LoginScene);
}

void SignInGate::SessionStarted()
{
    started = true;
    if (!waiting)
        return;
    Set(waiting, false);
    emit opened();
}

} // namespace Tillora
