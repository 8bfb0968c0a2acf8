#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/feedback/LoadState.h"
#include "toolkit/pickers/ListViewModel.h"

namespace Tillora {

/// The part of a picker that does not depend on its records: the rows and the rules of selection.
class ListViewManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the pickers")
    Q_PROPERTY(QString defaultIcon MEMBER defaultIcon)
    Q_PROPERTY(SelectionMode selectionMode MEMBER selectionMode NOTIFY changed)
    Q_PROPERTY(bool allowDeselectInSingleMode MEMBER allowDeselectInSingleMode)
    Q_PROPERTY(Tillora::ListViewModel* listView READ ListView CONSTANT)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    /// Of the options: after their load failed, the page tells that in place of having nothing to choose from.
    Q_PROPERTY(Tillora::LoadState* load READ LoadPointer CONSTANT)

public:
    enum SelectionMode { Single, Multiple };
    Q_ENUM(SelectionMode)

    ListViewModel* ListView() { return &listView; }
    int Count() const { return listView.rowCount(); }
    LoadState* LoadPointer() { return &load; }

    QString defaultIcon;
    SelectionMode selectionMode = Single;
    bool allowDeselectInSingleMode = true;

    /// The picker's panel has opened: the moment to fill it.
    Event<> OnListViewOpened;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows `rows`, from a list whose last load `options` describes. One frame later they begin to take clicks, and
    /// `selectInitial` runs.
    void ShowRows(ListViewModel::Rows rows, const LoadMark& options, std::function<void()> selectInitial);
    /// Selects without events. With no row, and not adding, nothing stays selected.
    void SelectRow(ListViewRow* row, bool addToSelection);
    /// Deselects all rows and reports it.
    void ClearSelection();
    /// Runs `select` now, or in place of `ShowRows`'s initial selection while the rows take no clicks yet.
    void ReplaceSelection(std::function<void()> select);

    virtual void ReportPick() = 0;
    virtual void ReportSelection() = 0;
    virtual bool ClosesSheetOnPick() const { return true; }

    /// The rows that take clicks, in data order.
    std::vector<ListViewRow*> activeItems;
    /// In the order of selection.
    std::vector<ListViewRow*> selectedItems;

private:
    Routine SetupListenersAfterFrame();
    void SetupItems();
    void HandleItemClicked(ListViewRow* item, SelectionSource source);

    ListViewModel listView;
    LoadState load{this};
    RoutineHandle setupRoutine;
    std::function<void()> pendingSelection;
};

} // namespace Tillora
