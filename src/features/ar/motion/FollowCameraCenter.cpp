/*
 * Eases an object towards a point in front of the AR camera, and switches between two models.
 */
#include "features/ar/motion/FollowCameraCenter.h"

#include "engine/scene3d/view/Camera.h"

namespace Tillora {

void FollowCameraCenter::OnStart()
{
    if (arCameraTransform)
        return;
    if (const auto* camera = Engine::Camera::Main()) {
        arCameraTransform = camera->GetTransform();
        return Log::Info("AR Camera was not set, but found Camera.main.");
    }
    Log::Error("AR Camera transform is not set and could not find Camera.main. This script will not work.");
    // With no camera there is nothing to follow, so updates are turned off.
    SetEnabled(false);
}

void FollowCameraCenter::OnUpdate()
{
    if (!arCameraTransform)
        return;
    auto& self = *GetTransform();
    const QVector3D goal = arCameraTransform->Position() + arCameraTransform->Forward() * distanceFromCamera;
    // Share of the remaining way covered this frame: about 0.13 at 60 frames a second and speed 8.
    // The upper limit keeps a frame longer than 1/8 second from overshooting the goal.
    const float share = std::clamp(Clock::DeltaTime() * smoothSpeed, 0.0F, 1.0F);
    self.SetPosition(self.Position() + (goal - self.Position()) * share);
    if (lookAtCamera)
        self.LookAt(arCameraTransform->Position());
}

void ARModelManager::SelectModel(int index)
{
    Log::Info("Selecting model {0}", index);
    // An index other than 0 or 1 hides both models.
    if (model0)
        model0->SetActive(index == 0);
    if (model1)
        model1->SetActive(index == 1);
}

} // namespace Tillora
