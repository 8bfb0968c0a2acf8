#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"

namespace Tillora {

/// Declared in an input: while that is edited, slides `objectToMove` up until the input clears the soft keyboard.
/// It starts out disabled on a platform that has no soft keyboard.
class KeyboardAdjuster : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objectToMove MEMBER objectToMove)
    Q_PROPERTY(qreal fixedMoveAmount MEMBER fixedMoveAmount)
    Q_PROPERTY(qreal buffer MEMBER buffer)
    Q_PROPERTY(qreal moveSpeed MEMBER moveSpeed)
    Q_PROPERTY(qreal keyboardCheckDelay MEMBER keyboardCheckDelay)
    Q_PROPERTY(qreal heightChangeThreshold MEMBER heightChangeThreshold)

public:
    KeyboardAdjuster();

    /// Must be set before the component starts.
    Ref<QQuickItem> objectToMove;
    /// When positive, the distance to move in place of a measured one.
    qreal fixedMoveAmount = 0;
    /// The gap above the keyboard, in device pixels.
    qreal buffer = 10;
    qreal moveSpeed = 10;
    qreal keyboardCheckDelay = 0.2;
    qreal heightChangeThreshold = 0.1;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void HandleSelect();
    void HandleDeselect();
    void HandleValueChanged();
    Routine DelayedInit();
    Routine CheckFocus();
    Routine CheckGrowth();
    void ForgetFocus();
    bool FollowsGrowth() const;

    qreal GetKeyboardHeightPixels() const;
    qreal GetInputFieldBottomInScreenPixels() const;
    /// In the window, as if `objectToMove` were at rest.
    qreal InputBottomAtRest() const;
    /// The input, and the layouts around it up to the one that places `objectToMove`, as they will be drawn.
    void LayOut() const;
    qreal CalculateInitialMoveAmount() const;
    /// How far the input's bottom is below the keyboard's top, and the gap above it.
    qreal MeasuredMoveAmount() const;
    void RevealCursor() const;
    qreal ScaleFactor() const;

    void StartMovement(qreal target, bool initial);
    Routine AnimateMovement(bool initial);
    KeyboardAdjuster* Mover() const;
    /// How far `objectToMove` is above the place that its layout gives it.
    qreal Lift() const;
    void SetLift(qreal lift);

    Ref<Engine::InputField> targetInputField;
    qreal targetPosition = 0;
    /// How far down the window what shows of the input reached, when the lift last followed it.
    qreal lastInputFieldHeight = -1;
    bool isFocused = false;
    bool initialAdjustmentDone = false;
    bool isInitialized = false;
    bool pendingSelectAfterInit = false;
    bool started = false;
    RoutineHandle slide;
    RoutineHandle focusCheck;
};

} // namespace Tillora
