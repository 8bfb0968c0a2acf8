#pragma once

#include "toolkit/tracking/IInputChangeTracker.h"

namespace Tillora {

/// Tracks a label that its page writes. Bind `text` to what the label shows; the page reports each new value.
class TextFieldChangeTracker : public IInputChangeTracker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text)

public:
    void HandleValueChanged(const QString& value) { SetDirtyState(value != initialValue); }

    QString text;
    QString initialValue;

private:
    void TakeBaseline() override { initialValue = text; }
};

/// Tracks an icon that its page changes. Bind `sprite` to the icon shown; the page reports each new one.
class ImageChangeTracker : public IInputChangeTracker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite)

public:
    void HandleValueChanged(const QString& value) { SetDirtyState(value != initialSprite); }

    QString sprite;
    QString initialSprite;

private:
    void TakeBaseline() override { initialSprite = sprite; }
};

} // namespace Tillora
