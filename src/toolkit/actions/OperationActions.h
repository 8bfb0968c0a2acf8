#pragma once

#include "toolkit/sheets/SheetAction.h"

namespace Tillora {

/// Chooses what to do in a space. In AR, the workflow that answers closes the sheet itself.
class OperationAction : public SheetAction {
    Q_OBJECT
    QML_ANONYMOUS

    bool ClosesSheet() const override;
};

class ButtonFieldInspectionOperation : public OperationAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonSensorPlacementOperation : public OperationAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonModelViewerOperation : public OperationAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

class ButtonCalibrationOperation : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAR MEMBER isAR)

    void Perform() override;

    bool isAR = false;
};

} // namespace Tillora
