/*
 * Ties a button to one panel of one sheet; both can be set from QML or by Setup, and are used only
 * when TriggerPopup runs.
 */
#pragma once

#include "toolkit/sheets/PopupController.h"

namespace Tillora {

/// Opens one panel of one sheet. Its button calls `TriggerPopup`.
class ShowSpecificPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)
    Q_PROPERTY(Engine::Panel* contentPanelToShow MEMBER contentPanelToShow)

public:
    void Setup(PopupController* controller, Panel* contentPanel);
    void SetPopupController(PopupController* newPopupController) { popupController = newPopupController; }
    void SetContentPanelToShow(Panel* newContentPanel) { contentPanelToShow = newContentPanel; }
    Q_INVOKABLE void TriggerPopup() const;

private:
    // Null until assigned, in which case TriggerPopup logs an error and opens nothing.
    Ref<PopupController> popupController;
    Ref<Panel> contentPanelToShow;
};

} // namespace Tillora
