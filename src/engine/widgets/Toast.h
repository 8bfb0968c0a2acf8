/*
 * Declares a toast whose texts are set from C++ or QML and whose open state changes through Open()
 * and Close().
 */
#pragma once

#include "engine/runtime/Component.h"

namespace Engine {

/// A short message that closes by itself, or stays until it is closed.
class Toast : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(bool open MEMBER open NOTIFY changed)
    Q_PROPERTY(double displayTime MEMBER displayTime)

public:
    // Assigning the fields below from C++ emits nothing, so this must follow for bindings to
    // update.
    void Refresh() { emit changed(); }
    void Open();
    Q_INVOKABLE void Close();
    bool IsOpen() const { return open; }

    QString title;
    QString description;
    QString icon;
    // Read when the toast opens; a later change does not affect a running timer.
    bool enableTimer = true;
    double displayTime = 3;
    Event<> OnClose;

private:
    bool open = false;
    RoutineHandle timer;
};

} // namespace Engine
