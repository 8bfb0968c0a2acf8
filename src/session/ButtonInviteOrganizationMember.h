#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

/// Leads to the page that invites members. The switch unloads the screen, so the sheet is not closed.
class ButtonInviteOrganizationMember : public Tillora::SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
    bool ClosesSheet() const override { return false; }
};

} // namespace Tillora
