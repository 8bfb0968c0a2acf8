/*
 * Turns taps on the tabs into slides of three stacked panels. `SlideTo` brings the panels to the
 * wanted level and marks the new tab at once, without waiting for the slides to end.
 * `UpdateTabButtons` goes the other way and derives the tab from the panels that are open.
 */
#include "features/tasks/tabs/TaskTabManager.h"

#include <algorithm>
#include <array>

namespace Tillora {

void TaskTabManager::Choose(Tab tab)
{
    // A second tap closes the panel, and leaves the one below it showing.
    SlideTo(tab == currentTab ? static_cast<Tab>(tab - 1) : tab);
}

void TaskTabManager::SlideTo(Tab tab)
{
    // In stacking order, so the panel of a level is found at `level - 1`.
    const std::array stack{&*attachmentsPanel, &*commentPanel, &*subtaskPanel};
    if (std::ranges::any_of(stack, &TaskTabPanel::IsSliding))
        return;
    // A tab's value is the number of panels that are open with it.
    for (int level = Subtasks; level > tab; --level) {
        // `HandlePanelState` toggles, so the check keeps a closed panel from opening. From
        // Subtasks (3) to Attachments (1), levels 3 and 2 close and level 1 stays open.
        if (stack[level - 1]->IsPanelOpen())
            stack[level - 1]->HandlePanelState();
    }
    for (int level = Attachments; level <= tab; ++level) {
        if (!stack[level - 1]->IsPanelOpen())
            stack[level - 1]->HandlePanelState();
    }
    UpdateTabButtonsManual(tab != Details, tab >= Attachments, tab >= Comments, tab >= Subtasks);
}

void TaskTabManager::UpdateTabButtonsManual(bool anySubPanelOpen, bool isAttachmentOpen, bool isCommentOpen,
                                            bool isSubtaskOpen)
{
    // The topmost open panel decides the tab. It is set first because the `ToggleControl` calls
    // below compare against it.
    Set(currentTab, isSubtaskOpen ? Subtasks : isCommentOpen ? Comments : isAttachmentOpen ? Attachments : Details);
    Set(detailsButton, anySubPanelOpen);
    OnAIButtonToggled.Raise(!anySubPanelOpen);
    attachmentsPanel->ToggleControl(currentTab == Attachments);
    commentPanel->ToggleControl(currentTab == Comments);
    subtaskPanel->ToggleControl(currentTab == Subtasks);
}

void TaskTabManager::UpdateTabButtons()
{
    const bool attachments = attachmentsPanel->IsPanelOpen();
    const bool comments = commentPanel->IsPanelOpen();
    const bool subtasks = subtaskPanel->IsPanelOpen();
    UpdateTabButtonsManual(attachments || comments || subtasks, attachments, comments, subtasks);
}

void TaskTabManager::ResetTabs()
{
    subtaskPanel->ResetPanelPosition();
    commentPanel->ResetPanelPosition();
    attachmentsPanel->ResetPanelPosition();
    UpdateTabButtonsManual(false, false, false, false);
}

} // namespace Tillora
