/*
 * Keeps a row of chips and the list of selected labels in step with each other. Picker selections,
 * added labels and confirmed removals pass through `HandleSelection`, which ignores them until
 * `Initialize` has run. All changes end in `ApplySelection`, which works out the difference from
 * the current selection. `Initialize` and `ShowStored` call it without events, so that showing a
 * stored state does not send it again.
 */
#include "features/tasks/labels/LabelManagerUI.h"

#include "core/EventBus.h"
#include "features/tasks/labels/ChipCards.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

bool Contains(const std::vector<LabelData>& labels, quint64 labelId)
{
    return std::ranges::find(labels, labelId, &LabelData::Id) != labels.end();
}

} // namespace

void LabelManagerUI::OnEnable()
{
    Listen(labelsListViewManager->OnMultipleDataSelected, &LabelManagerUI::HandleSelection);
    Listen(labelsListViewManager->OnListViewOpened, &LabelManagerUI::FillPicker);
    // The hold event comes over the shared bus, so the chip is looked up first: one from another
    // list is ignored.
    Listen(Bus().TaskEvents.OnTaskLabelCardHold, [this](const Ref<LabelsCardLogic>& chip, quint64 labelId) {
        if (existingCards.IndexOf(chip) >= 0)
            AskToRemove(labelId);
    });
}

void LabelManagerUI::Initialize(const Labels& allLabels, const Labels& selectedLabels, quint64 taskId)
{
    allAvailableLabels = &allLabels;
    parentTaskId = taskId;
    Clear();
    ApplySelection(selectedLabels, false);
    // Set last, because `Clear` above resets it.
    isInitialized = true;
}

void LabelManagerUI::Clear()
{
    existingCards.Clear();
    currentSelectedLabels.clear();
    isInitialized = false;
}

void LabelManagerUI::AddLabel(const LabelData& label)
{
    // A copy, because `ApplySelection` changes `currentSelectedLabels` while it reads the
    // selection it was given.
    Labels selection = currentSelectedLabels;
    selection.push_back(label);
    HandleSelection(selection);
}

void LabelManagerUI::ShowStored(quint64 labelId, const Labels& stored)
{
    Labels selection = currentSelectedLabels;
    std::erase_if(selection, [labelId](const LabelData& label) { return label.Id == labelId; });
    if (const auto kept = std::ranges::find(stored, labelId, &LabelData::Id); kept != stored.end())
        selection.push_back(*kept);
    ApplySelection(selection, false);
    labelsListViewManager->ShowSelection(currentSelectedLabels);
}

void LabelManagerUI::FillPicker()
{
    labelsListViewManager->Initialize(allAvailableLabels ? *allAvailableLabels : Labels(), currentSelectedLabels);
}

void LabelManagerUI::HandleSelection(const Labels& selection)
{
    if (isInitialized)
        ApplySelection(selection, parentTaskId != 0);
}

Async<> LabelManagerUI::AskToRemove(quint64 labelId)
{
    const quint64 taskId = parentTaskId;
    const bool confirmed = co_await Confirm("Delete Label", "Do you want to delete this label from the task?");
    // The wait may outlast the page or its task, so an answer given for the earlier task must not
    // touch the present one.
    if (!confirmed || !IsActiveAndEnabled() || taskId != parentTaskId)
        co_return;

    Labels selection = currentSelectedLabels;
    std::erase_if(selection, [labelId](const LabelData& label) { return label.Id == labelId; });
    HandleSelection(selection);
}

// With labels 1 and 2 shown and a selection of 2 and 3, chip 1 goes, chip 2 stays untouched and
// chip 3 is added at the end.
void LabelManagerUI::ApplySelection(const Labels& selection, bool raiseEvents)
{
    for (auto* chip : existingCards.All<LabelsCardLogic>()) {
        const quint64 labelId = chip->labelId;
        if (Contains(selection, labelId))
            continue;
        existingCards.Remove(chip);
        if (raiseEvents)
            Bus().TaskEvents.RemoveTaskLabel.Raise(parentTaskId, labelId);
    }
    std::erase_if(currentSelectedLabels, [&](const LabelData& label) { return !Contains(selection, label.Id); });

    for (const auto& label : selection) {
        // The list grows within this loop, so an id that occurs twice in the selection still gets
        // one chip.
        if (Contains(currentSelectedLabels, label.Id))
            continue;
        existingCards.Add<LabelsCardLogic>()->Setup(label);
        currentSelectedLabels.push_back(label);
        if (raiseEvents)
            Bus().TaskEvents.AssignTaskLabel.Raise(parentTaskId, label.Id);
    }
}

} // namespace Tillora
