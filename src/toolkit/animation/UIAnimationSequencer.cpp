/*
 * Gathers the enabled animators of its node once, on waking, and builds a new sequence from them
 * for each play. A single run goes straight to Play, while looping is a coroutine that waits for
 * one Play to finish before the next. Disabling stops both.
 */
#include "toolkit/animation/UIAnimationSequencer.h"

namespace Tillora {

void UIAnimationSequencer::OnWake()
{
    for (auto* component : GetNode()->Components()) {
        // The list is filled only here, so an animator that is enabled later does not join.
        if (auto* animation = qobject_cast<PropertyAnimator*>(component); animation && animation->IsEnabled())
            animations.emplace_back(animation);
    }
}

void UIAnimationSequencer::OnDisable()
{
    loopRoutine.Stop();
    sequence.Kill();
}

void UIAnimationSequencer::PlayIf(bool wanted)
{
    if (wanted && loopSequence)
        PlayLoop(showOnStart);
    else if (wanted)
        Play(showOnStart);
}

Engine::Tween UIAnimationSequencer::Play(bool show)
{
    sequence.Kill();
    std::erase(animations, nullptr);
    Engine::Sequence steps;
    for (const auto& animation : animations) {
        // The gap follows the last step too: two animators of 0.3 with a gap of 0.1 take 0.8 in
        // all.
        if (playSimultaneously)
            steps.Join(animation->Animate(show));
        else
            steps.Append(animation->Animate(show)).AppendInterval(delayBetweenSequential);
    }
    return sequence = steps;
}

void UIAnimationSequencer::PlayLoop(bool)
{
    loopRoutine.Stop();
    loopRoutine = StartRoutine(Loop());
}

Routine UIAnimationSequencer::Loop()
{
    for (;;) {
        co_await Play(true).Finished();
        if (alternateShowHide)
            co_await Play(false).Finished();
        co_await Seconds(delayBetweenLoops);
    }
}

void UIAnimationSequencer::ResetAll(bool toStart)
{
    std::erase(animations, nullptr);
    for (const auto& animation : animations)
        animation->ResetState(toStart);
}

} // namespace Tillora
