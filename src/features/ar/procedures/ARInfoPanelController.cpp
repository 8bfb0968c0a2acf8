/*
 * Shows text on the panel, scales it on expansion and fits a tappable box to it. A collider that
 * the node already has is left alone: `addedCollider` then stays null and `FitCollider` does
 * nothing.
 */
#include "features/ar/procedures/ARInfoPanelController.h"

#include "engine/scene3d/TransformTween.h"

namespace Tillora {

void ARInfoPanelController::OnWake()
{
    if (!contentText)
        contentText = GetComponentInChildren<Engine::TextLabel>();
    _initialScale = GetTransform()->LocalScale();
    if (!GetComponent<Engine::Collider>())
        addedCollider = GetNode()->AddComponent<Engine::BoxCollider>();
    FitCollider();
}

void ARInfoPanelController::SetContent(const QString& text)
{
    if (contentText)
        contentText->SetText(text);
    FitCollider();
}

void ARInfoPanelController::AnimateExpansion(bool expanded)
{
    _scaleTween.Kill();
    // The target derives from the scale on waking, not the current one, so interrupted animations
    // do not add up.
    _scaleTween = Engine::TransformTween::LocalScale(GetTransform(), _initialScale * (expanded ? 1.2F : 1), 0.3)
                      .SetEase(QEasingCurve::OutBack);
}

void ARInfoPanelController::FitCollider()
{
    if (!addedCollider)
        return;
    // Without a text mesh to measure, a small cube still takes taps.
    if (contentText && contentText->GetMesh())
        addedCollider->SetSize({contentText->BoundsIn(*GetTransform()).Size().toVector2D(), 0.05F});
    else
        addedCollider->SetSize({0.2F, 0.2F, 0.2F});
}

} // namespace Tillora
