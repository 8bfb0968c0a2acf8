#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// A bottom sheet that shows one of its content panels at a time. The animators on the background and on each panel
/// set its timing.
class PopupController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupContentContainer MEMBER popupContentContainer)
    Q_PROPERTY(Engine::Panel* backgroundBlockingPanel MEMBER backgroundBlockingPanel)
    Q_PROPERTY(bool closing READ IsClosing NOTIFY changed)

public:
    /// Opens the sheet with this panel, or switches to it. Ignored while the sheet closes.
    Q_INVOKABLE void StartShowPopup(Engine::Panel* contentToShow);
    Q_INVOKABLE void StartHidePopup();

    bool IsClosing() const { return closing; }
    /// Null while the sheet is hidden.
    Panel* CurrentActiveContent() const { return currentActiveContent; }

    /// The panels among its child items are the content panels.
    Ref<QQuickItem> popupContentContainer;
    Ref<Panel> backgroundBlockingPanel;

    Event<Panel*> OnPopupOpened;
    Event<Panel*> OnPopupClosed;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::vector<Ref<Panel>> ContentPanels() const;
    void ActivateSpecificContentPanel(Panel* panelToActivate);
    void DeactivateAllContentPanels();
    Routine HidePopupRoutine();
    void FinishClosing();

    Ref<Panel> currentActiveContent;
    bool everShown = false;
    bool closing = false;
};

} // namespace Tillora
