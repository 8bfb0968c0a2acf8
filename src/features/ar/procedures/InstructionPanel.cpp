/*
 * Fills the panel's tool list and its two card sections from a procedure's data, with one card for
 * each warning or hint.
 */
#include "features/ar/procedures/InstructionPanel.h"

#include "features/facilities/widgets/TextCards.h"

namespace Tillora {
namespace {

void Fill(Engine::CardModel& cards, const InstructionPanel::Items& items)
{
    cards.Reset([&] {
        for (const auto& item : items)
            cards.Add<ProcedureItemLogic>()->Setup(item.title, item.description);
    });
}

} // namespace

// Taken by value, so the bullets go into a copy: "Hammer" becomes "• Hammer" and the caller's list
// stays unchanged.
void InstructionPanel::SetToolsText(QStringList tools)
{
    for (QString& tool : tools)
        tool.prepend("• ");
    Set(toolContainer, tools);
}

void InstructionPanel::SetWarnings(const Items& warnings)
{
    Fill(warningContainer, warnings);
}

void InstructionPanel::SetHints(const Items& hints)
{
    Fill(hintContainer, hints);
}

} // namespace Tillora
