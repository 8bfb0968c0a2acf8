#pragma once

#include "engine/runtime/Event.h"

#include <QVector2D>

namespace Engine {

/// A finger on a `SceneView`. Positions are screen points, with the origin at the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    QVector2D position;
    QVector2D delta; ///< Since the last frame.
    /// When its latest change happened, in seconds on its source's clock: slow frames do not move it.
    double time = 0;

    bool IsPressed() const { return phase != Phase::Ended && phase != Phase::Canceled; }
};

/// What the user does on the 3D view, frame by frame: poll it from `OnUpdate`.
///
/// A press that a control above the view takes never shows here, so nothing here is "over the UI". A finger begins
/// and ends in different frames, however short the tap. The mouse acts as fingers: the left button is one; the right
/// button is two that move together; Ctrl and the left button are two that pinch (drag sideways) and twist (drag up).
namespace Input {

/// In the order in which they came down. A finger is still listed in the frame in which it ends.
const std::vector<Touch>& Touches();
std::vector<Touch> PressedTouches();
/// The finger that came down on an untouched screen, until the frame in which it ends.
std::optional<Touch> Pointer();

/// Raised at the start of a frame, before the updates. A cancelled touch raises no `OnFingerUp`.
Event<Touch>& OnFingerDown();
Event<Touch>& OnFingerUp();

/// Notches of the wheel in this frame; positive is away from the user.
float Scroll();
/// Keys count while a view shows and no text is being edited.
bool IsKeyHeld(Qt::Key key);
Event<Qt::Key>& OnKeyDown();

/// How the view, or a test, feeds the input. It shows from the next frame on. `time` is when the event happened, in
/// seconds; without it, the clock's real time now.
namespace Feed {

void Press(int id, const QVector2D& position, std::optional<double> time = {});
void Move(int id, const QVector2D& position, std::optional<double> time = {});
void Release(int id, const QVector2D& position, std::optional<double> time = {});
void Wheel(float notches);
void Key(Qt::Key key, bool held);
void CancelTouches();
void ReleaseKeys();

} // namespace Feed
} // namespace Input
} // namespace Engine
