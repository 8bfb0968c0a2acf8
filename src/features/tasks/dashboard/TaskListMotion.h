#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/animation/UIAnimationSequencer.h"
#include "toolkit/scrolling/StickyScrollView.h"

namespace Tillora {

/// What moves by itself on the dashboard: the scroll position settles after a list has changed, and the create button
/// gets out of the way of a fast scroll.
class TaskListMotion : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::StickyScrollViewWrapper* stickyScrollView MEMBER sticky)
    Q_PROPERTY(Engine::ScrollArea* scrollRect MEMBER scrollRect)
    Q_PROPERTY(Tillora::UIAnimationSequencer* createTaskButton MEMBER createTaskButton)
    Q_PROPERTY(int scrollChildIndexToStayAtTheTop MEMBER scrollChildIndexToStayAtTheTop)
    /// Up to this height, the content is scrolled to its end after a change.
    Q_PROPERTY(qreal minContentHeight MEMBER minContentHeight)
    Q_PROPERTY(double scrollDuration MEMBER scrollDuration)
    Q_PROPERTY(qreal triggerVelocityAnimationThreshold MEMBER triggerVelocityAnimationThreshold)

public:
    void PinStatusBar() { sticky->AttachStickyElement(scrollChildIndexToStayAtTheTop); }
    /// Takes over from a run that has not ended.
    void Settle();

protected:
    void OnEnable() override;
    void OnDisable() override { RestoreInertia(); }

private:
    Routine SettleScroll();
    Routine SmoothScroll(qreal target, double seconds);
    void RestoreInertia();
    void FollowVelocity();
    Routine HideCreateButton();

    Ref<StickyScrollViewWrapper> sticky;
    Ref<Engine::ScrollArea> scrollRect;
    Ref<UIAnimationSequencer> createTaskButton;
    int scrollChildIndexToStayAtTheTop = 0;
    qreal minContentHeight = 1600;
    double scrollDuration = 0.2;
    qreal triggerVelocityAnimationThreshold = 500;

    RoutineHandle settling;
    RoutineHandle hiding;
    /// Set while the inertia is switched off.
    std::optional<bool> hadInertia;
};

} // namespace Tillora
