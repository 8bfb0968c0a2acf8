/*
 * Moves the content when the input is selected and back to its starting position when editing
 * ends. Selecting starts a routine that asks for the keyboard's height through
 * MainThreadDispatcher until it gets a usable one, then tweens to the new position.
 */
#include "toolkit/keyboard/SimpleKeyboardMover.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/ItemPose.h"
#include "engine/widgets/SoftKeyboard.h"
#include "toolkit/keyboard/MainThreadDispatcher.h"

#include <QQuickWindow>

namespace Tillora {
namespace {

constexpr int Attempts = 10;
constexpr double AttemptSeconds = 0.05;
constexpr qreal LeastHeight = 10;
constexpr qreal FallbackHeight = 500;

} // namespace

SimpleKeyboardMover::SimpleKeyboardMover()
{
    SetEnabled(Engine::SoftKeyboard::Exists());
}

void SimpleKeyboardMover::OnStart()
{
    originalPosition = Engine::ItemPose::Of(&*content)->Position();
    inputField->OnSelect.Add(this, [this] {
        measuring.Stop();
        measuring = StartRoutine(Lift());
    });
    inputField->OnEndEdit.Add(this, [this] {
        // Without this, a measurement still under way would move the content after editing has
        // ended.
        measuring.Stop();
        MoveTo(originalPosition);
    });
}

Routine SimpleKeyboardMover::Lift()
{
    const Ref window = content->window();
    // Shared with the queued action, which may run after this routine has been stopped.
    const auto height = std::make_shared<qreal>(0);
    for (int attempt = 0; attempt < Attempts && *height <= LeastHeight; ++attempt) {
        MainThreadDispatcher::Instance()->Enqueue([height, window] {
            *height = Engine::SoftKeyboard::Height(window);
            Log::Info("Android Keyboard Height: {0}", *height);
        });
        co_await Seconds(AttemptSeconds);
    }
    // Ten tries 0.05 seconds apart give up after about half a second and take 500 pixels, which is
    // 250 units at a device pixel ratio of 2.
    const qreal pixels = *height > LeastHeight ? *height : FallbackHeight;
    MoveTo(originalPosition + QPointF(0, pixels / (window ? window->devicePixelRatio() : 1)));
}

void SimpleKeyboardMover::MoveTo(QPointF target)
{
    if (content)
        Engine::Tween::Property(Engine::ItemPose::Of(content), "position", target, animationDuration)
            .SetEase(QEasingCurve::Linear);
}

} // namespace Tillora
