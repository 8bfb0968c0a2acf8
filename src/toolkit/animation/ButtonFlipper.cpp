/*
 * Turns a container about its vertical axis in two halves and swaps the two faces between them.
 * The new face is recorded as the flip starts, so isShowingScanButton already names it while
 * isFlipping is still set.
 */
#include "toolkit/animation/ButtonFlipper.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/ItemPose.h"

namespace Tillora {

void ButtonFlipper::Flip(bool showScanButton)
{
    if (showScanButton != isShowingScanButton && !isFlipping)
        StartFlip(showScanButton);
}

void ButtonFlipper::ForceShowScanButton()
{
    // Unlike Flip, this also cuts into a running flip, even one already heading for the scan
    // button.
    if (!isShowingScanButton || isFlipping)
        StartFlip(true);
}

void ButtonFlipper::StartFlip(bool showScanButton)
{
    const Ref pose = Engine::ItemPose::Of(flipContainer);
    Engine::Tween::KillAll(pose.Get());
    isShowingScanButton = showScanButton;
    isFlipping = true;

    const auto turnTo = [&](float degrees, QEasingCurve::Type ease) {
        return Engine::Tween::Property(pose, "rotation", QVector3D(0, degrees, 0), flipDuration).SetEase(ease);
    };
    Engine::Sequence sequence;
    sequence.Append(turnTo(90, QEasingCurve::InSine));
    sequence.AppendCallback([self = Ref(this), pose, showScanButton] {
        if (!self)
            return;
        self->scanImageContainer->SetActive(showScanButton);
        self->returnButtonContainer->SetActive(!showScanButton);
        // The jump from 90 to -90 goes unseen because both are edge-on, and it lets the new face
        // turn in the same direction and end unmirrored at 0.
        pose->SetRotation({0, -90, 0});
    });
    sequence.Append(turnTo(0, QEasingCurve::OutSine)).OnComplete([self = Ref(this)] {
        if (self)
            self->isFlipping = false;
    });
}

} // namespace Tillora
