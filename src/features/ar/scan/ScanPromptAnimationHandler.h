#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Plays a prompt's animation each time it is shown, and hides the prompt once that has played to its end.
class ScanPromptAnimationHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Any QML animation.
    Q_PROPERTY(QObject* animator MEMBER animator)
    /// By default its own.
    Q_PROPERTY(Engine::Panel* panelToDisable MEMBER panelToDisable)

public:
    Ref<QObject> animator;
    Ref<Panel> panelToDisable;

protected:
    void OnEnable() override { StartRoutine(HideAfterAnimation()); }
    void OnDisable() override;

private:
    Routine HideAfterAnimation();
};

} // namespace Tillora
