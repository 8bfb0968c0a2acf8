#include "features/viewer/tree/ModelHierarchyTreeItem.h"

namespace Tillora {

void ModelHierarchyTreeItem::Setup(ModelTreeRows::Row shownRow, int index, bool isSelected)
{
    if (shownRow != row)
        lastSelectClickTime.reset();
    row = std::move(shownRow);
    position = index;
    highlighted = isSelected;
    shown = !HasEye() || row->IsVisible();
    emit changed();
}

void ModelHierarchyTreeItem::ToggleExpand()
{
    if (!row->hasChildren)
        return;
    row->isExpanded = !row->isExpanded;
    OnExpandToggled.Raise(ModelTreeRows::Row(row));
}

void ModelHierarchyTreeItem::ToggleVisibility()
{
    if (HasEye())
        OnVisibilityToggled.Raise(ModelTreeRows::Row(row));
}

void ModelHierarchyTreeItem::Tap()
{
    const double now = Clock::RealTime();
    const bool isSecond = lastSelectClickTime && now - *lastSelectClickTime <= doubleTapTime;
    lastSelectClickTime = isSecond ? std::nullopt : std::optional(now);
    (isSecond ? OnDoubleClicked : OnSelected).Raise(ModelTreeRows::Row(row));
}

} // namespace Tillora
