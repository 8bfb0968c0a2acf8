#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Starts a session, as the app does, for the developer pages that need one.
class SignInGate : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool waiting MEMBER waiting NOTIFY changed)

public:
    /// Emits `opened` as soon as there is a session. A sign-in that is cancelled or fails leads back to the list.
    Q_INVOKABLE void Pass();

    /// The login scene has the screen.
    bool waiting = false;

signals:
    void opened();

protected:
    void OnEnable() override;

private:
    void SessionStarted();
    void SignInFailed(const QString& error);
    void TurnBack(const QString& reason);
    void StopWaiting();

    bool started = false;
    bool hadToolbar = false;
    /// The attempt ended in the web view, whose own event tells why.
    bool endedInWeb = false;
};

} // namespace Tillora
