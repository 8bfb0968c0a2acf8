/*
 * Passes a flipped switch on to the sheet's owner: `Toggle` raises the row's event, and the
 * handler from `Fill` adds the entry's id, of which it keeps a copy.
 */
#include "features/viewer/sheets/ToggleListPanels.h"

namespace Tillora {

void LayerToggleItem::Toggle()
{
    if (IsDestroyed())
        return;
    Set(isOn, !isOn);
    OnValueChanged.Raise(isOn);
}

void ToggleListPanel::Fill(const Entries& entries)
{
    rows.Reset([&] {
        for (const auto& entry : entries) {
            auto* row = rows.Add<LayerToggleItem>();
            row->Setup(entry.name);
            row->OnValueChanged.Add(this, [this, id = entry.id](bool isOn) { OnToggled.Raise(id, isOn); });
        }
    });
    load.Succeed(entries.empty());
}

} // namespace Tillora
