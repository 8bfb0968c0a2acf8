/*
 * Lifts a panel so that the focused input inside it stays clear of the soft keyboard. Selecting
 * the input starts CheckFocus, which waits for the keyboard, works out the lift and starts an
 * animation; after that, changes of the text lead to CheckGrowth, which adjusts the lift.
 * Deselecting brings the panel down. Several adjusters may share one panel, so a property on the
 * panel names the one in charge, and only that one lowers it. Positions are measured as if the
 * panel were at rest, which keeps them steady while it moves.
 */
#include "toolkit/keyboard/KeyboardAdjuster.h"

#include "engine/widgets/ForceLayout.h"
#include "engine/widgets/ItemPose.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/SoftKeyboard.h"

#include <QQuickWindow>

namespace Tillora {
namespace {

// The longest wait for a keyboard height above zero, counted after keyboardCheckDelay.
constexpr double PollSeconds = 1.5;
constexpr qreal FallbackShare = 0.4; // of the screen, for a keyboard that cannot be measured
constexpr qreal LeastMove = 0.01;
// The distance from the target at which the animation stops and the panel is set exactly on it.
constexpr qreal CloseEnough = 0.1;

/// The cards of a list all move the same panel, which follows only the one that moved it last.
constexpr char MoverProperty[] = "keyboardMover";

} // namespace

KeyboardAdjuster::KeyboardAdjuster()
{
    SetEnabled(Engine::SoftKeyboard::Exists());
}

void KeyboardAdjuster::OnWake()
{
    targetInputField = Engine::InputField::Of(this);
    if (!targetInputField) {
        Log::Error("KeyboardAdjuster on '{0}' is not inside a text input.", Name());
        SetEnabled(false);
    }
}

void KeyboardAdjuster::OnEnable()
{
    Listen(targetInputField->OnSelect, &KeyboardAdjuster::HandleSelect);
    Listen(targetInputField->OnDeselect, &KeyboardAdjuster::HandleDeselect);
    Listen(targetInputField->OnValueChanged, &KeyboardAdjuster::HandleValueChanged);
    // On the first enabling OnStart begins this itself. Later ones need it here, since OnDisable
    // stops the routines and OnStart has already run.
    if (started && objectToMove)
        StartRoutine(DelayedInit());
}

void KeyboardAdjuster::OnStart()
{
    started = true;
    if (objectToMove) {
        StartRoutine(DelayedInit());
    } else {
        Log::Error("KeyboardAdjuster on '{0}': the object to move was not assigned by its creator before the "
                   "component started.",
                   Name());
        SetEnabled(false);
    }
}

void KeyboardAdjuster::OnDisable()
{
    StopAllRoutines();
    ForgetFocus();
    pendingSelectAfterInit = false;
    // Another adjuster may have taken the panel over, and its lift must stay. With the routines
    // stopped there is no slide, so the panel drops at once.
    if (Mover() == this)
        SetLift(targetPosition = 0);
}

Routine KeyboardAdjuster::DelayedInit()
{
    co_await EndOfFrame();
    isInitialized = true;
    // Catches both a selection that came too early and an input that already has focus without one
    // having been noted.
    if (std::exchange(pendingSelectAfterInit, false) || targetInputField->IsFocused()) {
        Log::Info("[KeyboardAdjuster] DelayedInit: retrying HandleSelect after init.");
        HandleSelect();
    }
}

void KeyboardAdjuster::HandleSelect()
{
    Log::Info("[KeyboardAdjuster] HandleSelect called. isInitialized={0}, isFocused={1}, objectToMove={2}",
              isInitialized, isFocused, objectToMove ? objectToMove->objectName() : QString("null"));
    if (!isInitialized) {
        pendingSelectAfterInit = true;
    } else if (!isFocused) {
        ForgetFocus();
        isFocused = true;
        focusCheck = StartRoutine(CheckFocus());
    }
}

void KeyboardAdjuster::HandleDeselect()
{
    pendingSelectAfterInit = false;
    if (!isFocused)
        return;
    ForgetFocus();
    // When focus has passed to another input that already moves the panel, lowering it here would
    // undo that lift.
    if (Mover() == this)
        StartMovement(0, false);
}

void KeyboardAdjuster::ForgetFocus()
{
    isFocused = initialAdjustmentDone = false;
    lastInputFieldHeight = -1;
    focusCheck.Stop();
}

Routine KeyboardAdjuster::CheckFocus()
{
    co_await RealSeconds(keyboardCheckDelay);
    const double deadline = Clock::RealTime() + PollSeconds;
    // The height may stay at zero for a while after focus. Once the deadline passes the routine
    // goes on regardless, and MeasuredMoveAmount falls back to a share of the window's height.
    while (GetKeyboardHeightPixels() <= 0 && Clock::RealTime() < deadline)
        co_await NextFrame();
    Log::Info(
        "[KeyboardAdjuster] Polling done. visible={0}, timedOut={1}, kbHeight={2}, inputBottom={3}, originalPos={4}",
        Engine::SoftKeyboard::IsVisible(), GetKeyboardHeightPixels() <= 0, GetKeyboardHeightPixels(),
        GetInputFieldBottomInScreenPixels(), objectToMove ? objectToMove->y() : 0);

    const qreal move = CalculateInitialMoveAmount();
    Log::Info("[KeyboardAdjuster] moveAmount={0}. Will move: {1}", move, move > LeastMove);
    // Called even for a move of 0: it puts this adjuster in charge, and the end of the animation
    // sets initialAdjustmentDone, without which growth is not followed.
    StartMovement(move > LeastMove ? move : 0, true);
}

bool KeyboardAdjuster::FollowsGrowth() const
{
    return isFocused && initialAdjustmentDone && Engine::SoftKeyboard::IsVisible();
}

void KeyboardAdjuster::HandleValueChanged()
{
    if (FollowsGrowth())
        StartRoutine(CheckGrowth());
}

Routine KeyboardAdjuster::CheckGrowth()
{
    co_await EndOfFrame();
    // Focus or keyboard may have gone during the wait, and moving now would lift the panel for
    // nothing.
    if (!FollowsGrowth())
        co_return;
    // The new text must be laid out first, or the bottom measured below would be the old one.
    LayOut();
    RevealCursor();
    const qreal bottom = InputBottomAtRest();
    // Despite its name, lastInputFieldHeight holds the bottom edge, not a height. If that edge
    // goes from 500 to 524 and the threshold is below 24, a fixed lift of 200 becomes 224.
    // Shrinking text counts too, and lowers the target.
    if (const qreal growth = bottom - lastInputFieldHeight; std::abs(growth) > heightChangeThreshold) {
        lastInputFieldHeight = bottom;
        // Measured afresh: an input that began high up grows a long way before the keyboard is in its way.
        StartMovement(fixedMoveAmount > 0 ? targetPosition + growth : MeasuredMoveAmount(), false);
    }
}

/// Text typed beyond the end of the scroll view around the input comes into sight there: lifting the view would
/// lift its end too.
void KeyboardAdjuster::RevealCursor() const
{
    auto* area = Engine::ScrollArea::Around(targetInputField);
    const auto* editor = targetInputField->Editor();
    if (!area || !editor)
        return;
    const QRectF cursor = editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    area->Reveal(area->mapRectFromItem(editor, cursor));
}

void KeyboardAdjuster::LayOut() const
{
    Engine::ForceLayout(targetInputField);
    const QQuickItem* last = objectToMove ? objectToMove->parentItem() : nullptr;
    // Goes up as far as the panel's own parent, since a layout there can shift the panel.
    for (QQuickItem* item = targetInputField->parentItem(); item; item = item->parentItem()) {
        item->ensurePolished();
        if (item == last)
            break;
    }
}

/// A field that scrolls in a box of its own, or that a layout lets grow upwards, ends no lower as its text grows: what
/// the keyboard must clear is the bottom of what shows of it, wherever its layout puts it.
qreal KeyboardAdjuster::InputBottomAtRest() const
{
    qreal bottom = targetInputField->mapToScene({0, targetInputField->height()}).y();
    for (const QQuickItem* item = targetInputField->parentItem(); item; item = item->parentItem()) {
        // A clipping ancestor hides what lies below its edge, so the higher edge counts. The walk
        // ends with the panel itself.
        if (item->clip())
            bottom = std::min(bottom, item->mapToScene({0, item->height()}).y());
        if (item == objectToMove.Get())
            break;
    }
    // Takes the present lift back out: an edge seen at 400 with the panel lifted by 100 rests at
    // 500.
    return bottom + Lift();
}

qreal KeyboardAdjuster::ScaleFactor() const
{
    return targetInputField->window() ? targetInputField->window()->devicePixelRatio() : 1;
}

qreal KeyboardAdjuster::GetKeyboardHeightPixels() const
{
    return Engine::SoftKeyboard::Height(targetInputField->window());
}

/// Counted from the screen's bottom, as if the panel were at rest; -1 without a window.
qreal KeyboardAdjuster::GetInputFieldBottomInScreenPixels() const
{
    const auto* window = targetInputField->window();
    if (!window) {
        Log::Error("KeyboardAdjuster on '{0}' is in no window.", Name());
        return -1;
    }
    // In a window 800 high with a pixel ratio of 2, an edge at 700 gives 200 pixels. An edge below
    // the window gives 0, which keeps -1 free to mean no window.
    return std::max(0.0, window->height() - InputBottomAtRest()) * ScaleFactor();
}

qreal KeyboardAdjuster::CalculateInitialMoveAmount() const
{
    return fixedMoveAmount > 0 ? fixedMoveAmount : MeasuredMoveAmount();
}

qreal KeyboardAdjuster::MeasuredMoveAmount() const
{
    const qreal bottom = GetInputFieldBottomInScreenPixels();
    if (bottom < 0)
        return 0;
    qreal keyboard = GetKeyboardHeightPixels();
    if (keyboard <= 0)
        keyboard = FallbackShare * targetInputField->window()->height() * ScaleFactor();
    // The sum is in device pixels, buffer included, and is converted to item units at the end.
    // With a ratio of 2, a keyboard of 600, a buffer of 40 and a bottom of 200 give 440 pixels, a
    // lift of 220. An input that is already clear gives 0.
    return std::max(0.0, keyboard + buffer - bottom) / ScaleFactor();
}

void KeyboardAdjuster::StartMovement(qreal target, bool initial)
{
    // Two slides would write the same position in each frame. The former mover may be this
    // adjuster, so its own earlier slide ends here too.
    if (auto* former = Mover())
        former->slide.Stop();
    if (objectToMove)
        objectToMove->setProperty(MoverProperty, QVariant::fromValue(QPointer(this)));
    targetPosition = target;
    slide = StartRoutine(AnimateMovement(initial));
}

Routine KeyboardAdjuster::AnimateMovement(bool initial)
{
    while (objectToMove && std::abs(Lift() - targetPosition) > CloseEnough) {
        co_await NextFrame();
        // Covers a share of the remaining way in each frame: with a frame of 0.1 seconds and a
        // moveSpeed of 5, a lift from 0 to 100 goes through 50 and 75. The clamp keeps a long
        // frame from overshooting.
        SetLift(std::lerp(Lift(), targetPosition, std::clamp(Clock::DeltaTime() * moveSpeed, 0.0, 1.0)));
    }
    SetLift(targetPosition);
    if (initial && isFocused) {
        initialAdjustmentDone = true;
        // The first baseline for CheckGrowth, taken before FollowsGrowth can let it run.
        lastInputFieldHeight = InputBottomAtRest();
    }
}

KeyboardAdjuster* KeyboardAdjuster::Mover() const
{
    return objectToMove ? objectToMove->property(MoverProperty).value<QPointer<KeyboardAdjuster>>() : nullptr;
}

qreal KeyboardAdjuster::Lift() const
{
    return objectToMove ? Engine::ItemPose::Of(objectToMove)->Position().y() : 0;
}

void KeyboardAdjuster::SetLift(qreal lift)
{
    if (!objectToMove)
        return;
    auto* pose = Engine::ItemPose::Of(objectToMove);
    // Only the vertical position belongs to the lift; x is written back as it was.
    pose->SetPosition({pose->Position().x(), lift});
}

} // namespace Tillora
