/*
 * Two components turn markers about the vertical, both through TurnLevel and a camera looked up by
 * tag on start. ARBillboard turns along the line to the camera, BillboardLabel along the camera's
 * own view direction.
 */
#include "placement/markers/Billboards.h"

namespace Tillora {
namespace {

const QString CameraTag = QStringLiteral("ARCamera");

/// Turns by `share` of the way to face along the level part of `direction`, if it has one.
void TurnLevel(Engine::Transform& transform, QVector3D direction, float share)
{
    direction.setY(0);
    // A camera almost straight above or below leaves no usable level direction, so the rotation
    // stays as it is.
    if (direction.length() > 0.01F)
        transform.SetRotation(QQuaternion::slerp(transform.Rotation(), Engine::LookRotation(direction), share));
}

} // namespace

void ARBillboard::OnStart()
{
    arCamera = Engine::Camera::FindWithTag(CameraTag);
    if (!arCamera)
        Log::Error("AR Camera not found! Make sure it's tagged as 'ARCamera'");
}

void ARBillboard::Turn(float share)
{
    if (!arCamera)
        return;
    const QVector3D toCamera = arCamera->GetTransform()->Position() - GetTransform()->Position();
    TurnLevel(*GetTransform(), invertDirection ? -toCamera : toCamera, share);
}

void BillboardLabel::SetText(const QString& text)
{
    if (label)
        label->SetText(text);
}

void BillboardLabel::OnStart()
{
    _arCamera = Engine::Camera::FindWithTag(CameraTag);
}

void BillboardLabel::OnLateUpdate()
{
    // At speed 5, a frame of 0.02 s covers a tenth of the remaining turn; slerp treats shares
    // above 1 as 1.
    if (_arCamera)
        TurnLevel(*GetTransform(), _arCamera->GetTransform()->Forward(), rotationSpeed * Clock::DeltaTime());
}

} // namespace Tillora
