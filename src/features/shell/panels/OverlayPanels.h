/*
 * Declares two panels and the component that opens them. Each panel copies what it shows from
 * shared data into its properties when its setup method runs, and closing it deactivates its node.
 * The settings panel also writes: picking a card changes the shared view mode, tells the bus and
 * closes the panel.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Who is signed in.
class ProfilePanelLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString initials MEMBER initials NOTIFY changed)
    Q_PROPERTY(QString usermname MEMBER usermname NOTIFY changed)
    Q_PROPERTY(QString email MEMBER email NOTIFY changed)

public:
    void SetupProfilePanel();
    Q_INVOKABLE void CloseProfilePanel() { SetNodeActive(false); }

    QString nameText;
    QString initials;
    // Carries its label with it, "Username: " before the name; the email does the same.
    QString usermname;
    QString email;
};

/// The choice between the normal view and the worker view, which lasts until the app ends.
class SettingsPanelLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool workerViewSelected MEMBER workerViewSelected NOTIFY changed)

public:
    void SetupSettingsPanel();
    void SetWorkerViewMode(bool isWorkerViewMode);
    Q_INVOKABLE void OnNormalViewCardClicked() { SetWorkerViewMode(false); }
    Q_INVOKABLE void OnWorkerViewCardClicked() { SetWorkerViewMode(true); }
    Q_INVOKABLE void CloseSettingsPanel() { SetNodeActive(false); }

    // Mirrors the shared flag for the interface; SetWorkerViewMode changes the flag itself.
    bool workerViewSelected = false;

private:
    void UpdateVisuals(bool isWorkerViewMode) { Set(workerViewSelected, isWorkerViewMode); }
};

/// Opens the two panels when the bus asks for them.
class OverlayPopupPanelsLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ProfilePanelLogic* profilePanel MEMBER profilePanel)
    Q_PROPERTY(Tillora::SettingsPanelLogic* settingsPanel MEMBER settingsPanel)

public:
    // Both references must be set before the bus asks for a panel, as the handlers call straight
    // through them.
    Ref<ProfilePanelLogic> profilePanel;
    Ref<SettingsPanelLogic> settingsPanel;

protected:
    void OnEnable() override;

private:
    void OpenProfilePanel() const;
    void OpenSettingsPanel() const;
};

} // namespace Tillora
