#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Remembers a baseline of one value on a page, and tells when the value comes to differ from it or returns to it.
class IInputChangeTracker : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Takes the current value as the baseline, and becomes clean.
    void ResetDirtyState()
    {
        TakeBaseline();
        SetDirtyState(false);
    }

    void ForceDirty() { SetDirtyState(true); }

    void SetDirtyState(bool newState)
    {
        if (std::exchange(IsDirty, newState) != newState)
            OnDirtyStateChanged.Raise(newState);
    }

    /// Writing it directly raises nothing, and leaves the baseline.
    bool IsDirty = false;
    /// Raised only when the state flips.
    Event<bool> OnDirtyStateChanged;

protected:
    void OnWake() override { ResetDirtyState(); }
    virtual void TakeBaseline() = 0;
};

} // namespace Tillora
