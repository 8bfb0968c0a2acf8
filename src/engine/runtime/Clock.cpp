/*
 * Runs scheduled work and timers in frames, on real time and on game time, which advances at
 * `timeScale`. One shared state holds the queues; a frame takes work out of them phase by phase
 * and runs the releases last. Frames come from `Step`, with the seconds its caller gives, or,
 * after `RunInRealTime`, from a single-shot timer set for the next moment that needs one. The
 * awaitables are completions that such a frame resolves.
 */
#include "engine/runtime/Clock.h"

#include "engine/runtime/Log.h"

#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <cmath>
#include <map>

namespace Engine {
namespace {

using Work = std::vector<std::function<void()>>;
using Timers = std::multimap<double, Completion<>>;

constexpr double LongestFrame = 0.1; // after a stall, animations go on rather than jump to their end
constexpr double Tolerance = 1e-6;   // sixty steps of 1/60 s must reach a timer of one second

struct State {
    double realTime = 0;
    double gameTime = 0;
    double timeScale = 1;
    double frameInterval = 1.0 / 60;
    double lastFrame = 0;
    float deltaTime = 0;
    quint64 frameCount = 0;
    QDateTime origin = QDateTime::currentDateTimeUtc();
    qint64 setAhead = 0; ///< milliseconds by which the running clock's "now" was set ahead of the system's
    bool inFrame = false;
    bool rested = true;

    std::array<Work, 6> phases;
    Work releases;
    Timers gameTimers;
    Timers realTimers;

    std::unique_ptr<QTimer> driver;
    QElapsedTimer wall;

    void Advance(double seconds)
    {
        realTime += seconds;
        gameTime += seconds * timeScale;
    }

    /// Time stands still within a frame, and follows the wall clock between frames.
    State& Synced()
    {
        if (driver && !inFrame)
            Advance(static_cast<double>(wall.nsecsElapsed()) / 1e9 - realTime);
        return *this;
    }

    bool WantsFrame() const { return !releases.empty() || !std::ranges::all_of(phases, &Work::empty); }
};

State& TheClock()
{
    static auto& state = *new State; // objects are still released during static destruction
    return state;
}

void PlanNextFrame()
{
    auto& clock = TheClock();
    if (!clock.driver || clock.inFrame)
        return;
    clock.Synced();
    double wait = clock.WantsFrame() ? 0 : INFINITY;
    if (!clock.realTimers.empty())
        wait = std::min(wait, clock.realTimers.begin()->first - clock.realTime);
    // Game time left becomes real seconds: 3 s at scale 0.5 are 6 s away. At scale 0 game time
    // stands still, so its timers ask for no frame.
    if (!clock.gameTimers.empty() && clock.timeScale > 0)
        wait = std::min(wait, (clock.gameTimers.begin()->first - clock.gameTime) / clock.timeScale);
    if (std::isinf(wait))
        return;

    // Frames keep at least one interval apart: at 1/60 s, with 4 ms gone since the last, work due
    // now waits about 12.7 ms. An overdue timer's negative wait is raised to 0, and a wait beyond
    // an hour is cut short, after which the frame plans again.
    wait = std::clamp(std::max(wait, clock.lastFrame + clock.frameInterval - clock.realTime), 0.0, 3600.0);
    const int milliseconds = static_cast<int>(wait * 1000);
    if (!clock.driver->isActive() || clock.driver->remainingTime() > milliseconds + 1)
        clock.driver->start(milliseconds);
}

void Run(Work work)
{
    for (const auto& item : work)
        Guarded("a frame", item);
}

Work Take(Clock::Phase phase)
{
    return std::exchange(TheClock().phases[static_cast<int>(phase)], {});
}

void TakeDue(Timers& timers, double now, Work& due)
{
    while (!timers.empty() && timers.begin()->first <= now + Tolerance)
        due.emplace_back([timer = timers.extract(timers.begin()).mapped()] { timer.Resolve(); });
}

void RunReleases()
{
    // A release may queue others; they still run in this frame.
    while (!TheClock().releases.empty())
        Run(std::exchange(TheClock().releases, {}));
}

void RunFrame(double seconds)
{
    using enum Clock::Phase;
    auto& clock = TheClock();
    // Until this is cleared, time stands still and newly queued work plans no frame; the call at
    // the end plans for all of it.
    clock.inFrame = true;
    clock.deltaTime = static_cast<float>(seconds * clock.timeScale);
    clock.lastFrame = clock.realTime;
    ++clock.frameCount;

    // Taken first, so that a wait which begins in this frame ends in a later one.
    Work resumed;
    TakeDue(clock.gameTimers, clock.gameTime, resumed);
    TakeDue(clock.realTimers, clock.realTime, resumed);
    std::ranges::move(Take(Resume), std::back_inserter(resumed));

    // Each of these phases is taken only at its turn: work that Start queues for Update runs in
    // this frame, while work that Update queues for Update waits for the next.
    Run(Take(Start));
    Run(Take(Update));
    Run(std::move(resumed));
    for (const auto phase : {Animate, LateUpdate, EndOfFrame})
        Run(Take(phase));
    RunReleases();

    clock.inFrame = false;
    clock.rested = !clock.WantsFrame();
    PlanNextFrame();
}

Async<> Reaching(Clock::Phase phase)
{
    // Once this returns, the queued work holds the completion, so dropping that work uncalled
    // unwinds whoever waits.
    const Completion<> reached;
    Clock::Schedule(phase, [reached] { reached.Resolve(); });
    return reached.Awaitable();
}

Async<> Reaching(Timers& timers, double time)
{
    auto reached = timers.emplace(time, Completion<>())->second.Awaitable();
    PlanNextFrame();
    return reached;
}

void Enqueue(Work& queue, std::function<void()> work)
{
    queue.push_back(std::move(work));
    if (queue.size() == 1)
        PlanNextFrame();
}

} // namespace

double Clock::Time()
{
    return TheClock().Synced().gameTime;
}

double Clock::RealTime()
{
    return TheClock().Synced().realTime;
}

float Clock::DeltaTime()
{
    return TheClock().deltaTime;
}

quint64 Clock::FrameCount()
{
    return TheClock().frameCount;
}

QDateTime Clock::Now()
{
    // The running clock asks the system, whose time also passes while the device sleeps.
    if (TheClock().driver)
        return QDateTime::currentDateTimeUtc().addMSecs(TheClock().setAhead);
    return TheClock().origin.addMSecs(std::llround(RealTime() * 1000));
}

void Clock::SetNow(const QDateTime& now)
{
    if (TheClock().driver)
        TheClock().setAhead = QDateTime::currentDateTimeUtc().msecsTo(now);
    // Set back by the real time already run, so that adding it again gives `now`: at 90 s, setting
    // 12:00:00 stores 11:58:30.
    TheClock().origin = now.toUTC().addMSecs(-std::llround(RealTime() * 1000));
}

void Clock::SetTimeScale(double scale)
{
    // Between frames, the time passed so far is first added at the old scale: 2 s at 1, then 1 s
    // at 0.5, make 2.5 s of game time.
    TheClock().Synced().timeScale = scale;
    PlanNextFrame();
}

void Clock::SetTargetFrameRate(int framesPerSecond)
{
    TheClock().frameInterval = 1.0 / std::max(1, framesPerSecond);
}

void Clock::RunInRealTime()
{
    auto& clock = TheClock();
    // `Synced` adds the difference between the wall timer and `realTime`, so both must start from
    // zero.
    clock.realTime = clock.lastFrame = 0;
    clock.wall.start();
    clock.driver = std::make_unique<QTimer>();
    clock.driver->setSingleShot(true);
    clock.driver->setTimerType(Qt::PreciseTimer);
    clock.driver->callOnTimeout([&clock] {
        if (clock.inFrame)
            return;
        const double elapsed = clock.Synced().realTime - clock.lastFrame;
        // After a frame that left no work queued, the gap was idleness: 5 s of quiet still give a
        // step of one interval. Only the delta is limited; both clocks have advanced in full.
        RunFrame(std::min(elapsed, clock.rested ? clock.frameInterval : LongestFrame));
    });
    PlanNextFrame();
}

void Clock::Step(double seconds)
{
    TheClock().Advance(seconds);
    RunFrame(seconds);
}

void Clock::Schedule(Phase phase, std::function<void()> work)
{
    Enqueue(TheClock().phases[static_cast<int>(phase)], std::move(work));
}

void Clock::Release(std::function<void()> work)
{
    Enqueue(TheClock().releases, std::move(work));
}

void Clock::Reset()
{
    auto& clock = TheClock();
    clock.driver.reset();
    // Destroying work and unwinding coroutines can queue more, so this repeats until the queues
    // stay empty. With the driver already gone, none of it plans a frame.
    do {
        Detail::AsyncStateBase::AbandonAll();
        std::exchange(clock.phases, {});
        std::exchange(clock.gameTimers, {});
        std::exchange(clock.realTimers, {});
        RunReleases();
    } while (clock.WantsFrame());
    clock = State();
}

Async<> NextFrame()
{
    return Reaching(Clock::Phase::Resume);
}

Async<> EndOfFrame()
{
    return Reaching(Clock::Phase::EndOfFrame);
}

Async<> Seconds(double seconds)
{
    return Reaching(TheClock().gameTimers, Clock::Time() + seconds);
}

Async<> RealSeconds(double seconds)
{
    return Reaching(TheClock().realTimers, Clock::RealTime() + seconds);
}

Async<> Until(std::function<bool()> condition)
{
    // Checked before the first wait, so a condition that already holds costs no frame.
    while (!condition())
        co_await NextFrame();
}

} // namespace Engine
