#pragma once

#include "toolkit/tracking/IInputChangeTracker.h"

namespace Tillora {

/// Tracks the text input that it is declared in, comparing when an edit ends or, with `checkOnValueChanged`, on every
/// change.
class InputFieldChangeTracker : public IInputChangeTracker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checkOnValueChanged MEMBER checkOnValueChanged)

public:
    void HandleValueChanged(const QString& value) { SetDirtyState(value != initialValue); }
    void HandleEndEdit(const QString& finalValue) { HandleValueChanged(finalValue); }
    QString GetInitialValue() const { return initialValue; }

    bool checkOnValueChanged = false;
    QString initialValue;

protected:
    void OnWake() override;

private:
    void TakeBaseline() override;
};

} // namespace Tillora
