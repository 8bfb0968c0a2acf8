#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

/// Has the identity server end the session, with the loading overlay up until it answers. When it cannot, the
/// session stays and the user is told, so that they can try again.
Engine::Async<> RequestLogOut();

class ButtonProfile : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonSettings : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonLogout : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonNotImplementedYet : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

} // namespace Tillora
