/*
 * Copies the provider's pose, field of view and picture to the camera whenever the loader, the
 * provider's camera or the camera component changes.
 */
#include "engine/xr/managers/XrOrigin.h"

#include "engine/scene3d/view/SceneView.h"
#include "engine/xr/XrManager.h"

namespace Engine {

void XrOrigin::OnEnable()
{
    Listen(XrManager::OnLoaderChanged, &XrOrigin::Follow);
    Listen(XrProvider::OnCameraChanged, &XrOrigin::Follow);
    resizing = connect(camera, &Component::changed, this, &XrOrigin::Follow);
    Follow();
}

void XrOrigin::OnDisable()
{
    // Made with a plain connect, so its handle is kept to undo it here.
    disconnect(resizing);
    // Without this the view would keep the last picture.
    if (auto* view = camera ? camera->View() : nullptr)
        view->SetBackground({});
}

void XrOrigin::Follow()
{
    auto* provider = XrManager::ActiveLoader();
    if (!provider || !camera)
        return;
    provider->SetViewSize(camera->ScreenSize());
    camera->GetTransform()->SetPositionAndRotation(provider->CameraPose().position, provider->CameraPose().rotation);
    camera->SetFieldOfView(provider->FieldOfView());
    if (auto* view = camera->View())
        view->SetBackground(provider->CameraPicture());
}

} // namespace Engine
