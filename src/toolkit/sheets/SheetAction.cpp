/*
 * Runs a sheet button's action on a click and then closes the sheet around it, or disables the
 * button at start when no sheet is found.
 */
#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

void SheetAction::OnStart()
{
    if (!GetComponentInParent<PopupController>())
        Refuse("could not find PopupController in its parent hierarchy!");
}

void SheetAction::HandleClick()
{
    const Ref sheet = GetComponentInParent<PopupController>();
    // A second tap can land while the sheet slides away.
    if (!interactable || !sheet || sheet->IsClosing())
        return;
    Engine::Guarded(metaObject()->className(), [&] {
        Perform();
        // Perform may have destroyed the sheet, so the reference is tested again before it is
        // used.
        if (sheet && ClosesSheet())
            sheet->StartHidePopup();
    });
}

void SheetAction::Refuse(const QString& reason)
{
    const QString className = QString::fromLatin1(metaObject()->className()).section("::", -1);
    Log::Error("{0} on '{1}' {2}", className, Name(), reason);
    Set(interactable, false);
}

} // namespace Tillora
