#pragma once

#include "engine/widgets/CardModel.h"
#include "engine/widgets/ScrollArea.h"
#include "features/viewer/sheets/ModelViewerSlidingPanel.h"
#include "features/viewer/tree/ModelHierarchyTreeItem.h"
#include "features/viewer/tree/SelectionHighlight.h"

namespace Tillora {

/// The model as a tree, in a panel at the left edge, and the one selection that the tree and the 3D view share.
///
/// A building has too many elements for a card each: rows are plain records, and a small pool of views shows those
/// near the viewport.
class ModelHierarchyPanel : public ModelViewerSlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollArea* scrollView MEMBER scrollView)
    Q_PROPERTY(qreal rowHeight MEMBER rowHeight NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* views READ Views CONSTANT)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY changed)
    Q_PROPERTY(bool allCollapsed MEMBER allCollapsed NOTIFY changed)
    Q_PROPERTY(bool allVisible MEMBER allVisible NOTIFY changed)
    Q_PROPERTY(bool nodeSelected READ IsNodeSelected NOTIFY changed)
    Q_PROPERTY(QString selectedName READ SelectedName NOTIFY changed)
    /// Whether the selection bar offers details of the selected node.
    Q_PROPERTY(bool detailsOffered READ AreDetailsOffered NOTIFY changed)

public:
    using Row = ModelTreeRows::Row;

    /// Lists the nodes `skipLevels` below the root, makes them pickable, and clears the selection.
    void BuildTree(Engine::Transform* modelRoot, int skipLevels = 0, const ModelTreeRows::GroupRoots& groups = {});
    /// A row below "Groups", whose eye is open while all of `members` are drawn. What its eye and its selection do is
    /// left to the listeners.
    void AddGroupHeader(const QString& groupName, const ModelTreeRows::Nodes& members = {});
    void RemoveGroupHeader(const QString& groupName);
    /// A group at the top level, until the next build.
    void AddVirtualGroup(const QString& groupName, const ModelTreeRows::Nodes& children);
    void RemoveVirtualGroup(const QString& groupName, bool rebuild = true);
    /// For whoever has renamed, shown or hidden nodes.
    void RefreshRows();
    /// Draws each with all that it holds, as its eye does.
    void Show(const ModelTreeRows::Nodes& nodes) const;

    /// Selects the row of the node or of its nearest listed ancestor; deselects it when it was selected.
    void SelectByTransform(const Engine::Transform* target);
    /// The same, but it never deselects, and always scrolls to the row.
    void ForceSelectByTransform(const Engine::Transform* target);
    Q_INVOKABLE void Deselect();
    /// Highlights the active ones until the selection next changes.
    void HighlightTransforms(const ModelTreeRows::Nodes& targets);

    Q_INVOKABLE void ToggleCollapseAll();
    Q_INVOKABLE void ToggleAllVisibility();
    Q_INVOKABLE void HideSelected();
    Q_INVOKABLE void RequestDetails() const;

    Engine::Transform* SelectedNode() const { return selectedRow ? selectedRow->target.Get() : nullptr; }
    const std::vector<Row>& VisibleRows() const { return visibleRows; }
    Engine::CardModel* Views() { return &views; }

    Event<Engine::Transform*> OnItemFocusRequested; ///< Null for a group.
    Event<QString /*groupName*/, bool /*visible*/> OnGroupVisibilityToggled;
    Event<std::optional<QString> /*groupName*/> OnGroupSelected; ///< Nothing when it is deselected.
    /// Raised only for a node that `hasDetails` accepts.
    Event<Engine::Transform*> OnDetailsRequested;
    /// Set by whoever shows the details; without it, no node has any.
    std::function<bool(const Engine::Transform&)> hasDetails;

    Ref<Engine::ScrollArea> scrollView;
    qreal rowHeight = 60;
    int bufferRows = 5;
    SelectionHighlight highlight;

protected:
    void OnEnable() override;
    void OnDestroy() override { highlight.Clear(); }
    QPointF ClosingDirection() const override { return {-1, 0}; }

private:
    /// The first row that has a view, and the one after the last.
    using Window = std::pair<int, int>;

    int RowCount() const { return static_cast<int>(visibleRows.size()); }
    bool IsNodeSelected() const { return SelectedNode(); }
    bool AreDetailsOffered() const;
    QString SelectedName() const { return selectedRow ? selectedRow->Name() : QString(); }

    void RebuildVisibleRows();
    void ScrollToRow(const Row& row);
    Window CurrentWindow() const;
    void MoveWindow();
    void AddView();

    void SetSelectedRow(Row row);
    void ToggleSelection(const Row& row);
    void OnRowTapped(const Row& row);
    void OnRowDoubleClicked(const Row& row);
    void OnRowVisibilityToggled(const Row& row);

    ModelTreeRows rows;
    std::vector<Row> visibleRows;
    Engine::CardModel views{this};
    Window window;
    Row selectedRow;
    bool allCollapsed = false;
    bool allVisible = true;
};

} // namespace Tillora
