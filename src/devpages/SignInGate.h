#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Starts a session, as the app does, for the developer pages that need one.
class SignInGate : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool waiting MEMBER waiting NOTIFY changed)

public:
    /// Emits `opened` as soon as there is a session.
    Q_INVOKABLE void Pass();

    /// The login scene has the screen.
    bool waiting = false;

signals:
    void opened();

protected:
    void OnEnable() override;

private:
    void SessionStarted();

    bool started = false;
};

} // namespace Tillora
