/*
 * Shows a large tree through a few reused views. Changes to the tree go through
 * `RebuildVisibleRows`, which lists the rows that are not folded away and refreshes the views.
 * Scrolling only calls `MoveWindow`, which hands views that left the window to rows that entered
 * it. View positions are indexes into `visibleRows`, so that list must be renewed before the views
 * are.
 */
#include "features/viewer/tree/ModelHierarchyPanel.h"

#include "engine/scene3d/physics/Collider.h"

#include <QtMath>

namespace Tillora {
namespace {

using Engine::Transform;

/// Lets a ray hit the meshes themselves, and not a box around many of them.
void MakePickable(Node& node)
{
    if (auto* collider = node.GetComponent<Engine::Collider>()) {
        // Switched off rather than removed, so the node keeps a collider and a later build does
        // not add another.
        if (!node.Children().empty() && !qobject_cast<Engine::MeshCollider*>(collider))
            collider->SetEnabled(false);
    } else if (const auto* renderer = node.GetComponent<Engine::Renderer>()) {
        if (const auto& mesh = renderer->GetMesh(); mesh && mesh->Name() != u"Quad")
            node.AddComponent<Engine::MeshCollider>(mesh);
    }
}

} // namespace

void ModelHierarchyPanel::OnEnable()
{
    if (scrollView)
        Listen(scrollView->OnScrolled, &ModelHierarchyPanel::MoveWindow);
}

void ModelHierarchyPanel::BuildTree(Transform* modelRoot, int skipLevels, const ModelTreeRows::GroupRoots& groups)
{
    // Comes first, as the selected row belongs to the tree that is about to be replaced.
    Deselect();
    rows.Build(*modelRoot, skipLevels, groups);
    modelRoot->Visit(MakePickable);
    RebuildVisibleRows();
}

void ModelHierarchyPanel::AddGroupHeader(const QString& groupName, const ModelTreeRows::Nodes& members)
{
    rows.AddSubGroup(groupName, members);
    RebuildVisibleRows();
}

void ModelHierarchyPanel::RemoveGroupHeader(const QString& groupName)
{
    if (selectedRow && selectedRow->isGroup && selectedRow->groupName == groupName)
        Deselect();
    rows.RemoveSubGroup(groupName);
    RebuildVisibleRows();
}

void ModelHierarchyPanel::AddVirtualGroup(const QString& groupName, const ModelTreeRows::Nodes& children)
{
    rows.AddVirtualGroup(groupName, children);
    RebuildVisibleRows();
}

void ModelHierarchyPanel::RemoveVirtualGroup(const QString& groupName, bool rebuild)
{
    rows.RemoveVirtualGroup(groupName);
    // A caller with several changes can pass false and rebuild once at the end; until then the
    // list still shows the old rows.
    if (rebuild)
        RebuildVisibleRows();
}

void ModelHierarchyPanel::ToggleCollapseAll()
{
    allCollapsed = !allCollapsed;
    for (const auto& row : rows.All()) {
        if (row->hasChildren)
            row->isExpanded = !allCollapsed;
    }
    RebuildVisibleRows();
    if (scrollView)
        scrollView->SetOffset(0);
}

void ModelHierarchyPanel::RebuildVisibleRows()
{
    visibleRows = rows.Listed();
    RefreshRows();
}

void ModelHierarchyPanel::ScrollToRow(const Row& row)
{
    // A row inside a folded parent is not listed, so its ancestors must open before it can be
    // found.
    rows.ExpandDownTo(*row);
    RebuildVisibleRows();
    const auto found = std::ranges::find(visibleRows, row);
    // Leaves the row three tenths down the viewport: row 100 at a height of 60 in a viewport of
    // 1000 gives 6000 - 300 = 5700.
    if (scrollView && found != visibleRows.end())
        scrollView->SetOffset(rowHeight * qreal(found - visibleRows.begin()) - 0.3 * scrollView->ViewportSize());
}

ModelHierarchyPanel::Window ModelHierarchyPanel::CurrentWindow() const
{
    if (!scrollView || rowHeight <= 0)
        return {};
    const int first = std::clamp(qFloor(scrollView->Offset() / rowHeight) - bufferRows, 0, RowCount());
    // With an offset and a viewport of 600, rows of 60 and a buffer of 5, the window is 5 to 26.
    // The extra row covers one that is cut at both edges.
    return {first, std::min(first + qCeil(scrollView->ViewportSize() / rowHeight) + 2 * bufferRows + 1, RowCount())};
}

void ModelHierarchyPanel::MoveWindow()
{
    const Window wanted = CurrentWindow();
    if (wanted == std::exchange(window, wanted))
        return;

    // A view stays with its row for as long as that is in the window.
    const auto [first, end] = window;
    // Views are added but not removed here, so their number follows the largest window so far.
    while (views.Count() < end - first)
        AddView();
    std::vector<bool> hasView(end - first);
    std::vector<ModelHierarchyTreeItem*> pool;
    for (auto* view : views.All<ModelHierarchyTreeItem>()) {
        if (view->Position() >= first && view->Position() < end)
            hasView[view->Position() - first] = true;
        else
            pool.push_back(view);
    }
    for (int index = first; index < end; ++index) {
        if (hasView[index - first])
            continue;
        // The pool cannot run dry: there are at least as many views as rows in the window, and
        // each kept view covers one row.
        pool.back()->Setup(visibleRows[index], index, visibleRows[index] == selectedRow);
        pool.pop_back();
    }
    for (auto* view : pool) {
        if (view->Position() >= 0)
            view->Release();
    }
}

void ModelHierarchyPanel::RefreshRows()
{
    if (IsDestroyed())
        return;
    emit changed(); // the list takes its new height, and may scroll
    MoveWindow();
    // `MoveWindow` skips views that stay in place, and returns early for an unchanged window, yet
    // their rows may have changed. It has released views past the end, so each index is valid.
    for (auto* view : views.All<ModelHierarchyTreeItem>()) {
        if (const int index = view->Position(); index >= 0)
            view->Setup(visibleRows[index], index, visibleRows[index] == selectedRow);
    }
}

void ModelHierarchyPanel::AddView()
{
    auto* view = views.Add<ModelHierarchyTreeItem>();
    view->OnExpandToggled.Add(this, &ModelHierarchyPanel::RebuildVisibleRows);
    view->OnVisibilityToggled.Add(this, &ModelHierarchyPanel::OnRowVisibilityToggled);
    view->OnSelected.Add(this, &ModelHierarchyPanel::OnRowTapped);
    view->OnDoubleClicked.Add(this, &ModelHierarchyPanel::OnRowDoubleClicked);
}

} // namespace Tillora
