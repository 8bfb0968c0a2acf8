/*
 * Takes a picker from opening to pick. ShowRows publishes the rows at once but parks the initial
 * selection; SetupItems, a frame later, connects the clicks and runs it. From then on clicks
 * change selectedItems and are reported through the two Report methods.
 */
#include "toolkit/pickers/ListViewManager.h"

#include "toolkit/sheets/PopupController.h"

namespace Tillora {

void ListViewManager::OnEnable()
{
    OnListViewOpened.Raise();
}

void ListViewManager::OnDisable()
{
    // Finishes a setup that still waits for its frame, so the initial selection is not lost when
    // the picker is hidden early.
    SetupItems();
}

void ListViewManager::ShowRows(ListViewModel::Rows rows, const LoadMark& options, std::function<void()> selectInitial)
{
    // Both lists hold raw pointers into the old rows, so they are emptied before Replace lets
    // those rows go.
    setupRoutine.Stop();
    activeItems.clear();
    selectedItems.clear();
    load.Follow(options, rows.empty());
    listView.Replace(std::move(rows));
    emit changed();

    pendingSelection = std::move(selectInitial);
    setupRoutine = StartRoutine(SetupListenersAfterFrame());
    if (!setupRoutine) // a hidden picker gets no frames
        SetupItems();
}

Routine ListViewManager::SetupListenersAfterFrame()
{
    co_await NextFrame();
    SetupItems();
}

void ListViewManager::SetupItems()
{
    // Taking the selection out makes a second call return at once, so each row gets the handler
    // only once.
    const auto selectInitial = std::exchange(pendingSelection, {});
    if (!selectInitial)
        return;
    for (const auto& row : listView.All()) {
        row->OnItemClicked.Add(this, &ListViewManager::HandleItemClicked);
        activeItems.push_back(row.get());
    }
    selectInitial();
}

void ListViewManager::SelectRow(ListViewRow* row, bool addToSelection)
{
    if (!addToSelection) {
        for (auto* selected : std::exchange(selectedItems, {}))
            selected->Deselect();
    }
    // A row already selected is not added twice, so one erase or deselect is enough.
    if (!row || std::ranges::count(selectedItems, row) > 0)
        return;
    selectedItems.push_back(row);
    row->Select();
}

void ListViewManager::ClearSelection()
{
    SelectRow(nullptr, false);
    ReportPick();
    ReportSelection();
}

void ListViewManager::ReplaceSelection(std::function<void()> select)
{
    if (pendingSelection)
        pendingSelection = std::move(select);
    else
        select();
}

void ListViewManager::HandleItemClicked(ListViewRow* item, SelectionSource source)
{
    const Ref sheet = GetComponentInParent<PopupController>();
    // The second tap of a double tap would undo the pick while the sheet slides away.
    if (sheet && sheet->IsClosing())
        return;

    const bool wasSelected = std::ranges::count(selectedItems, item) > 0;
    if (selectionMode == Multiple) {
        if (wasSelected) {
            std::erase(selectedItems, item);
            item->Deselect();
        } else {
            SelectRow(item, true);
        }
        ReportSelection();
    } else if (!wasSelected) {
        // With A selected, a click on B deselects A and reports B; a second click on B goes to the
        // branch below and reports none.
        SelectRow(item, false);
        ReportPick();
        ReportSelection();
        if (sheet && source == SelectionSource::UserInteraction && ClosesSheetOnPick())
            sheet->StartHidePopup();
    } else if (allowDeselectInSingleMode) {
        ClearSelection();
    }
}

} // namespace Tillora
