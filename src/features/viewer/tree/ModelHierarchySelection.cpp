// The tree panel's selection and visibility.
#include "features/viewer/tree/ModelHierarchyPanel.h"

namespace Tillora {

void ModelHierarchyPanel::SetSelectedRow(Row row)
{
    highlight.Clear();
    selectedRow = std::move(row);
    if (auto* node = SelectedNode())
        highlight.Add(*node);
    RefreshRows();
}

void ModelHierarchyPanel::Deselect()
{
    SetSelectedRow(nullptr);
}

void ModelHierarchyPanel::ToggleSelection(const Row& row)
{
    SetSelectedRow(row == selectedRow ? nullptr : row);
    // An open list does not move under the user's finger.
    if (selectedRow && !IsOpen())
        ScrollToRow(row);
}

void ModelHierarchyPanel::SelectByTransform(const Engine::Transform* target)
{
    if (const Row row = rows.NearestTo(target))
        ToggleSelection(row);
}

void ModelHierarchyPanel::ForceSelectByTransform(const Engine::Transform* target)
{
    const Row row = rows.NearestTo(target);
    if (!row)
        return;
    if (row != selectedRow)
        SetSelectedRow(row);
    ScrollToRow(row);
}

void ModelHierarchyPanel::HighlightTransforms(const ModelTreeRows::Nodes& targets)
{
    for (auto* target : targets) {
        if (target && target->IsActive())
            highlight.Add(*target);
    }
}

void ModelHierarchyPanel::OnRowTapped(const Row& row)
{
    if (row->isGroup && !row->showVisibility)
        return;
    ToggleSelection(row);
    if (row->isGroup)
        OnGroupSelected.Raise(selectedRow ? std::optional(row->groupName) : std::nullopt);
}

void ModelHierarchyPanel::OnRowDoubleClicked(const Row& row)
{
    ForceSelectByTransform(row->target);
    OnItemFocusRequested.Raise(row->target);
}

void ModelHierarchyPanel::OnRowVisibilityToggled(const Row& row)
{
    const bool visible = !row->IsVisible();
    if (row->showVisibility) {
        row->isGroupVisible = visible;
        OnGroupVisibilityToggled.Raise(row->groupName, visible);
    } else if (row->target && visible) {
        rows.Show(*row->target);
    } else if (row->target) {
        row->target->SetActive(false);
    }
    RefreshRows();
}

void ModelHierarchyPanel::Show(const ModelTreeRows::Nodes& nodes) const
{
    for (auto* node : nodes) {
        if (node)
            rows.Show(*node);
    }
}

void ModelHierarchyPanel::HideSelected()
{
    if (!selectedRow)
        return;
    selectedRow->SetVisible(false);
    Deselect();
}

void ModelHierarchyPanel::ToggleAllVisibility()
{
    allVisible = !allVisible;
    for (const auto& row : rows.All())
        row->SetVisible(allVisible);
    if (allVisible)
        RefreshRows();
    else
        Deselect();
}

bool ModelHierarchyPanel::AreDetailsOffered() const
{
    const auto* node = SelectedNode();
    return node && hasDetails && hasDetails(*node);
}

void ModelHierarchyPanel::RequestDetails() const
{
    if (AreDetailsOffered())
        OnDetailsRequested.Raise(SelectedNode());
}

} // namespace Tillora
