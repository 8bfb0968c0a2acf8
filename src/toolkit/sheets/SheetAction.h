#pragma once

#include "toolkit/sheets/PopupController.h"

namespace Tillora {

/// What a button inside a sheet does: one action, after which the sheet closes.
class SheetAction : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the actions")
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    Q_INVOKABLE void HandleClick();

    bool interactable = true;

protected:
    void OnStart() override;

    virtual void Perform() = 0;
    virtual bool ClosesSheet() const { return true; }

    /// Logs why the action cannot work, and disables its button.
    void Refuse(const QString& reason);
};

/// Only closes its sheet.
class ClosePopupOnClick : public SheetAction {
    Q_OBJECT
    QML_ELEMENT

    void Perform() override {}
};

} // namespace Tillora
