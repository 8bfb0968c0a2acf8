#pragma once

#include "toolkit/animation/PropertyAnimator.h"

namespace Tillora {

/// Plays the animators of its node together or one after another, once or in an endless show and hide loop.
class UIAnimationSequencer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playOnStart MEMBER playOnStart)
    Q_PROPERTY(bool showOnStart MEMBER showOnStart)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)
    Q_PROPERTY(bool playSimultaneously MEMBER playSimultaneously)
    Q_PROPERTY(double delayBetweenSequential MEMBER delayBetweenSequential)
    Q_PROPERTY(bool loopSequence MEMBER loopSequence)
    Q_PROPERTY(double delayBetweenLoops MEMBER delayBetweenLoops)
    Q_PROPERTY(bool alternateShowHide MEMBER alternateShowHide)

public:
    Engine::Tween Play(bool show);
    /// `Play`, for QML.
    Q_INVOKABLE void Run(bool show) { Play(show); }
    /// Every cycle begins with show, whatever the argument.
    Q_INVOKABLE void PlayLoop(bool startWithShow);
    Q_INVOKABLE void ResetAll(bool toStart);

    bool playOnStart = false;
    bool showOnStart = true;
    bool playOnEnable = false;
    bool playSimultaneously = true;
    double delayBetweenSequential = 0.1;
    bool loopSequence = false;
    double delayBetweenLoops = 0.5;
    bool alternateShowHide = true;

protected:
    void OnWake() override;
    void OnEnable() override { PlayIf(playOnEnable); }
    void OnStart() override { PlayIf(playOnStart); }
    void OnDisable() override;

private:
    void PlayIf(bool wanted);
    Routine Loop();

    std::vector<Ref<PropertyAnimator>> animations;
    Engine::Tween sequence;
    RoutineHandle loopRoutine;
};

} // namespace Tillora
