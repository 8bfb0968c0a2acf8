/*
 * Joins the enabled child animators into one sequence on this node's panel. Which of them take
 * part is decided anew on each call.
 */
#include "toolkit/animation/UIAnimator.h"

namespace Tillora {

void UIAnimator::OnWake()
{
    for (auto* animation : findChildren<PropertyAnimator*>())
        animation->target = dynamic_cast<Panel*>(GetNode());
    // The base version is called by name because the override is already false without a target,
    // which would hide the very case tested here.
    if (dynamicPositionAnimation->Component::IsEnabled() && !dynamicPositionAnimation->targetElement) {
        Log::Warning("No target element assigned for dynamic position animation");
        dynamicPositionAnimation->SetEnabled(false);
    }
}

QList<PropertyAnimator*> UIAnimator::EnabledAnimations() const
{
    auto animations = findChildren<PropertyAnimator*>();
    animations.removeIf([this](const PropertyAnimator* animation) {
        // Both position animators write the same pose property, so the fixed one wins when both
        // are enabled.
        return !animation->IsEnabled() || (animation == dynamicPositionAnimation && positionAnimation->IsEnabled());
    });
    return animations;
}

Engine::Tween UIAnimator::Animate(bool show)
{
    Engine::Sequence sequence;
    for (auto* animation : EnabledAnimations()) {
        // Replaces any duration or easing set on the single animator.
        animation->duration = duration;
        animation->easeType = easeType;
        sequence.Join(animation->Animate(show));
    }
    return sequence;
}

void UIAnimator::ResetState(bool toStart)
{
    Log::Info("Resetting UIAnimator state to {0} for {1}", toStart ? "start" : "end", Name());
    for (auto* animation : EnabledAnimations())
        animation->ResetState(toStart);
}

} // namespace Tillora
