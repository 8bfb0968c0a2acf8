/*
 * Follows a drag that starts at the top, slides and turns the icon with it, and on release either
 * hides the icon or starts a reload. `isRefreshing` then blocks further pulls and keeps the icon
 * spinning until the handler of `OnRefresh` calls `FinishRefresh`.
 */
#include "toolkit/scrolling/PullToRefresh.h"

#include "engine/widgets/ItemPose.h"

namespace Tillora {

void PullToRefresh::OnWake()
{
    scrollRect->alwaysDraggable = true;
    HideIcon();
}

void PullToRefresh::OnEnable()
{
    Listen(scrollRect->OnBeginDrag, &PullToRefresh::OnBeginDrag);
    Listen(scrollRect->OnDrag, &PullToRefresh::OnDrag);
    Listen(scrollRect->OnEndDrag, &PullToRefresh::OnEndDrag);
    // Resumes the spin if the component is enabled again in the middle of a reload.
    if (isRefreshing && !spin)
        spin = StartRoutine(Spin());
}

void PullToRefresh::OnBeginDrag()
{
    isDragging = !isRefreshing && std::abs(scrollRect->Offset()) < 0.1;
    if (isDragging)
        refreshIcon->setVisible(true);
}

void PullToRefresh::OnDrag()
{
    if (!isDragging)
        return;
    // Pulling past the top makes the offset negative. At -100 with a threshold of 200 this is half
    // a turn and half the slide; beyond -200 the icon keeps turning, but the progress stays at 1.
    const qreal turns = -scrollRect->Offset() / pullThreshold;
    SetProgress(std::clamp(turns, 0.0, 1.0));
    refreshIcon->setRotation(turns * 360);
}

void PullToRefresh::OnEndDrag()
{
    if (!std::exchange(isDragging, false))
        return;
    if (pullProgress < 1)
        return HideIcon();
    // Set before `Spin` starts, since its loop tests it, and before the event, so that a handler
    // may finish at once.
    isRefreshing = true;
    spin = StartRoutine(Spin());
    OnRefresh.Raise();
    emit refresh();
}

Routine PullToRefresh::Spin()
{
    while (isRefreshing) {
        co_await NextFrame();
        refreshIcon->setRotation(refreshIcon->rotation() - rotationSpeed * Clock::DeltaTime());
    }
}

void PullToRefresh::FinishRefresh()
{
    isRefreshing = false;
    Reset();
}

void PullToRefresh::Reset()
{
    spin.Stop();
    if (!scrollRect || !refreshIcon)
        return;
    HideIcon();
    scrollRect->SetOffset(0);
}

void PullToRefresh::SetProgress(qreal progress)
{
    pullProgress = progress;
    Engine::ItemPose::Of(&*refreshIcon)->SetPosition({0, (1 - progress) * iconSlideDistance});
}

void PullToRefresh::HideIcon()
{
    SetProgress(0);
    refreshIcon->setVisible(false);
}

} // namespace Tillora
