#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

class KeycloakManager;

/// Raises the sign-in's three requests, and shows each result.
class DemoKeycloakUIController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* webViewArea MEMBER webViewArea)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)

public:
    Q_INVOKABLE void LogIn();
    Q_INVOKABLE void LogOut();
    Q_INVOKABLE void RefreshToken();

    /// Where the login page shows while this page is open, with a toolbar by which to close it.
    Ref<QQuickItem> webViewArea;
    QString statusText;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowResults();

    Ref<KeycloakManager> keycloakManager;
    bool hadToolbar = false;
};

} // namespace Tillora
