#pragma once

#include "toolkit/sheets/SheetAction.h"

#include <QColor>

// These ask for a name in a dialog, which outlives the sheet and the button.
namespace Tillora {

class ButtonAddLabel : public SheetAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> availableLabelColors MEMBER availableLabelColors)

public:
    void OpenCreateTaskLabelPopup() const;

private:
    void Perform() override { OpenCreateTaskLabelPopup(); }

    QList<QColor> availableLabelColors{
        QColor::fromRgbF(0.317f, 0.067f, 0.067f), QColor::fromRgbF(0.427f, 0.055f, 0.204f),
        QColor::fromRgbF(0.29f, 0.09f, 0.447f),   QColor::fromRgbF(0.075f, 0.255f, 0.322f),
        QColor::fromRgbF(0.102f, 0.204f, 0.471f), QColor::fromRgbF(0.067f, 0.259f, 0.251f),
        QColor::fromRgbF(0.071f, 0.29f, 0.157f),
    };
};

class ButtonCreateStatus : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override;
};

} // namespace Tillora
