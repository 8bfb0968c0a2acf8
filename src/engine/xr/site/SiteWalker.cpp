/*
 * Turns held keys and a one-finger drag into moves of the active SimulatedSite. A key or finger
 * going down wakes a routine that lets Walk and Look act once a frame and report whether input is
 * still held. When neither does, the routine ends until the next press.
 */
#include "engine/xr/site/SiteWalker.h"

#include "engine/runtime/Clock.h"
#include "engine/scene3d/Input.h"
#include "engine/xr/XrManager.h"
#include "engine/xr/site/SimulatedSite.h"

namespace Engine {

namespace {

constexpr float WalkingSpeed = 1.6f;
constexpr float HurryingSpeed = 4;
constexpr float TurningSpeed = 90;
constexpr float DegreesPerPixel = 0.2f;
/// A finger that moves less than this is tapping.
constexpr float TapSlop = 8;

float Held(Qt::Key positive, Qt::Key negative)
{
    return float(Input::IsKeyHeld(positive)) - float(Input::IsKeyHeld(negative));
}

} // namespace

void SiteWalker::OnEnable()
{
    Listen(Input::OnKeyDown(), &SiteWalker::Wake);
    Listen(Input::OnFingerDown(), [this] {
        dragged = 0;
        Wake();
    });
}

void SiteWalker::Wake()
{
    // Another key or finger may go down while the routine runs, and a second routine would apply
    // each move twice.
    if (!following)
        following = StartRoutine(Follow());
}

Routine SiteWalker::Follow()
{
    // Runs only while a key or a finger is down, so that a still view draws no frames.
    for (bool busy = true; busy;) {
        co_await EndOfFrame();
        // Looked up anew each frame, since the provider may change or stop during the wait.
        auto* site = XrManager::Active<SimulatedSite>();
        if (!site || !site->IsRunning())
            co_return;
        busy = Walk(*site);
        busy |= Look(*site);
        if (busy)
            co_await NextFrame();
    }
}

bool SiteWalker::Walk(SimulatedSite& site) const
{
    const QVector3D way(Held(Qt::Key_D, Qt::Key_A), 0, Held(Qt::Key_W, Qt::Key_S) + Held(Qt::Key_Up, Qt::Key_Down));
    const float turn = Held(Qt::Key_Right, Qt::Key_Left);
    if (turn != 0)
        site.Turn(turn * TurningSpeed * Clock::DeltaTime(), 0);
    if (!way.isNull()) {
        const float speed = Input::IsKeyHeld(Qt::Key_Shift) ? HurryingSpeed : WalkingSpeed;
        // The turn above comes first, so this heading is up to date. Only the yaw counts, so that
        // looking down does not slow the walk, and normalising keeps W with D as fast as W alone.
        const QQuaternion heading = Euler(0, site.CameraPose().rotation.toEulerAngles().y(), 0);
        site.Walk(heading * way.normalized() * speed * Clock::DeltaTime());
    }
    // Opposite keys cancel out, but one of them may be let go at any moment.
    static constexpr Qt::Key Keys[] = {Qt::Key_W,  Qt::Key_A,    Qt::Key_S,    Qt::Key_D,
                                       Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    return std::ranges::any_of(Keys, Input::IsKeyHeld);
}

bool SiteWalker::Look(SimulatedSite& site)
{
    const auto& touches = Input::Touches();
    if (touches.size() == 1 && !touches.front().delta.isNull()) {
        const QVector2D delta = touches.front().delta;
        // Lengths add up over the drag: after moves of 5 and 4 pixels the sum of 9 passes the
        // slop, and only the second move turns the view, by 0.8 degrees.
        dragged += delta.length();
        if (dragged > TapSlop)
            site.Turn(delta.x() * DegreesPerPixel, -delta.y() * DegreesPerPixel);
    }
    return !touches.empty();
}

} // namespace Engine
