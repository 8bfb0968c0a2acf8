/*
 * Applies clicks and selection to a row's entry. The mark given at construction decides which
 * flags selection may set, and each change ends in the hook that the model installs.
 */
#include "toolkit/pickers/ListViewItemBase.h"

namespace Tillora {

ListViewRow::ListViewRow(ListViewEntry shown, SelectionMark selectionMark)
    : entry(std::move(shown))
    , mark(selectionMark)
{
    entry.hasToggle = mark == SelectionMark::Toggle || mark == SelectionMark::OutlineAndToggle;
}

void ListViewRow::HandleClick()
{
    if (entry.interactable)
        OnItemClicked.Raise(this, SelectionSource::UserInteraction);
}

void ListViewRow::ShowSelected(bool selected)
{
    entry.outline = selected && (mark == SelectionMark::Outline || mark == SelectionMark::OutlineAndToggle);
    entry.toggled = selected && entry.hasToggle;
    Repaint();
}

void ListViewRow::Repaint() const
{
    // Empty while no model shows the row.
    if (repaint)
        repaint();
}

} // namespace Tillora
