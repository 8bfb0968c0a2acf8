/*
 * Brings the task list to rest after its cards change, and plays the create button's animation
 * during fast scrolling. Settle restarts one routine that switches inertia off, stops the list,
 * scrolls it over several frames where needed and then gives inertia back.
 */
#include "features/tasks/dashboard/TaskListMotion.h"

#include "engine/widgets/ForceLayout.h"

#include <algorithm>
#include <cmath>

namespace Tillora {

void TaskListMotion::OnEnable()
{
    Listen(scrollRect->OnScrolled, &TaskListMotion::FollowVelocity);
}

void TaskListMotion::Settle()
{
    settling.Stop();
    settling = StartRoutine(SettleScroll());
}

Routine TaskListMotion::SettleScroll()
{
    // A Settle that stops an earlier one finds inertia already off. The value saved by the first
    // is kept, or false would be restored at the end.
    if (!hadInertia)
        hadInertia = std::exchange(scrollRect->inertia, false);
    scrollRect->StopMovement();
    // The cards have just changed, so the sizes read below need a fresh layout.
    Engine::ForceLayout(scrollRect);
    co_await EndOfFrame();

    if (scrollRect->ContentSize() <= minContentHeight) {
        co_await SmoothScroll(0, scrollDuration);
    } else if (StickyScrollViewWrapper::IsStickyAtTop(sticky->stickyScrollView)) {
        // Back to the head of the list, with a glimpse of what lies above it.
        constexpr qreal Glimpse = 120;
        sticky->stickyScrollView->SnapToStickedElement();
        co_await EndOfFrame();
        // With content 2400 high, the glimpse of 120 adds 0.05 to the position.
        const qreal target = scrollRect->NormalizedPosition() + Glimpse / scrollRect->ContentSize();
        co_await SmoothScroll(std::clamp(target, 0.0, 1.0), 0.2);
    }
    RestoreInertia();
}

Routine TaskListMotion::SmoothScroll(qreal target, double seconds)
{
    const qreal start = scrollRect->NormalizedPosition();
    for (double elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        scrollRect->SetNormalizedPosition(std::lerp(start, target, std::min(1.0, elapsed / seconds)));
    }
    scrollRect->SetNormalizedPosition(target);
}

void TaskListMotion::RestoreInertia()
{
    if (const auto inertia = std::exchange(hadInertia, std::nullopt); inertia && scrollRect)
        scrollRect->inertia = *inertia;
}

void TaskListMotion::FollowVelocity()
{
    // Scroll events that come while the animation routine runs start no second one.
    if (!hiding && scrollRect->Velocity() > triggerVelocityAnimationThreshold)
        hiding = StartRoutine(HideCreateButton());
}

Routine TaskListMotion::HideCreateButton()
{
    createTaskButton->Play(true);
    while (scrollRect->Velocity() > triggerVelocityAnimationThreshold)
        co_await NextFrame();
    createTaskButton->Play(false);
}

} // namespace Tillora
