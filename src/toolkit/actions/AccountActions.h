#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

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
