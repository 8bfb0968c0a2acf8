#pragma once

#include "engine/runtime/Async.h"

#include <QDateTime>

namespace Engine {

/// The one source of frames, delays and "now". The app lets it run by itself; tests step it.
/// It makes frames only while something wants one.
class Clock {
public:
    /// The steps of a frame, in order. Timers that are due fire between `Update` and `Resume`.
    enum class Phase { Start, Update, Resume, Animate, LateUpdate, EndOfFrame };

    /// Game time in seconds: real time, scaled by the time scale.
    static double Time();
    static double RealTime();
    /// The game time that this frame covers.
    static float DeltaTime();
    static quint64 FrameCount();
    /// The date and time, in UTC.
    static QDateTime Now();

    /// A running clock goes on from there, as after the phone's clock was set.
    static void SetNow(const QDateTime& now);
    static void SetTimeScale(double scale);
    static void SetTargetFrameRate(int framesPerSecond);

    /// Follows the wall clock from here on, on Qt's event loop.
    static void RunInRealTime();
    /// Moves a clock that does not run by itself on by one frame.
    static void Step(double seconds = 1.0 / 60);

    /// Runs `work` once, when `phase` next comes round.
    static void Schedule(Phase phase, std::function<void()> work);
    /// Runs `work`, which frees something, once no code of this frame can still hold a pointer to it.
    static void Release(std::function<void()> work);

    /// Drops all that is scheduled, frees all that is released, and stops.
    static void Reset();
};

Async<> NextFrame();
Async<> EndOfFrame();
Async<> Seconds(double seconds);
Async<> RealSeconds(double seconds);
/// Asks `condition` now and then once a frame. In a routine, prefer a loop: this outlives the routine's stop.
Async<> Until(std::function<bool()> condition);

} // namespace Engine
