/*
 * Slides a panel open or shut in a routine and ignores further toggles meanwhile. A finished slide
 * and a reset both end in `Settle`, which updates the state before it calls the hooks.
 */
#include "features/tasks/tabs/TaskTabPanel.h"

namespace Tillora {

void TaskTabPanel::OnStart()
{
    if (animatePanel && !sliding && !isPanelOpen)
        animatePanel->ResetState(true);
}

void TaskTabPanel::HandlePanelState()
{
    if (!sliding)
        slide = StartRoutine(Slide(!isPanelOpen));
}

void TaskTabPanel::ResetPanelPosition()
{
    // Stopped before the motion is killed, so that the routine cannot go on and settle the panel
    // as open.
    slide.Stop();
    motion.Kill();
    if (animatePanel)
        animatePanel->ResetState(true);
    Settle(false);
}

Routine TaskTabPanel::Slide(bool open)
{
    Set(sliding, true);
    OnSliding(open);
    if (animatePanel) {
        animatePanel->ResetState(open); // the window may have been resized since the last slide
        motion = animatePanel->Animate(open);
        co_await motion.Finished();
    }
    Settle(open);
}

void TaskTabPanel::Settle(bool open)
{
    Set(isPanelOpen, open);
    Set(sliding, false);
    if (open)
        OnOpened();
    else
        OnClosed();
    ShowCoverPanels(!open);
}

} // namespace Tillora
