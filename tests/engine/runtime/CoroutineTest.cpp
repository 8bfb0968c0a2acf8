/*
 * Checks how coroutines end when the component, node, awaited operation or process around them
 * goes first. An Async method keeps its component in memory until it is through, whereas a routine
 * stops with its node. A Ref goes empty once the component is destroyed and a QPointer once its
 * memory is freed, which lets the tests tell the two moments apart. Completion leaves it to the
 * test when an awaited value arrives, if at all.
 */
#include "Probe.h"
#include "engine/runtime/Worker.h"

#include <QThread>

#include <condition_variable>

namespace Tillora {
namespace {

// Counts before it waits: with a limit of 3 it waits at 1 and at 2, and ends on reaching 3.
Routine Count(int* steps, int limit)
{
    while (++*steps < limit)
        co_await NextFrame();
}

// Fails a little after one second, as the frames of the count come before the wait.
Routine CountThenFail(int* steps)
{
    co_await Count(steps, 3);
    co_await Seconds(1);
    throw std::runtime_error("routine failed");
}

} // namespace

TEST_F(Runtime, AMethodRunsOnAfterItsComponentIsDestroyed)
{
    const Completion<int> answer;
    auto* probe = Spawn<Probe>();
    const Ref reference(probe);
    const QPointer memory(probe);
    const auto first = probe->HearLater(answer.Awaitable());
    const auto second = probe->HearLater(answer.Awaitable());

    probe->DestroyNode();
    Frames(2);
    EXPECT_FALSE(reference);
    // Destroyed, yet still in memory, because two suspended calls are going to use `heard`.
    ASSERT_TRUE(memory);

    answer.Resolve(4);
    // Both calls add the same 4 to one field: 0 + 4 = 4, then 4 + 4 = 8.
    EXPECT_EQ(first.Result(), 4);
    EXPECT_EQ(second.Result(), 8);
    Frames();
    EXPECT_FALSE(memory);
}

TEST_F(Runtime, AnAbandonedOperationFreesThoseWhoWait)
{
    auto* probe = Spawn<Probe>();
    const QPointer memory(probe);
    // The Completion is a temporary and is gone after this statement, so its value can never come.
    // The inner call waits for it and the outer one for the inner; both must let go of the probe.
    const auto waiting = probe->HearLater(probe->HearLater(Completion<int>().Awaitable()));
    probe->DestroyNode();
    Frames();
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_FALSE(memory);
}

TEST_F(Runtime, AnOperationThatUnwindsItselfEndsThoseWhoWaitWithoutRunningOn)
{
    const Completion<int> answer;
    bool ranOn = false;
    auto lives = std::make_shared<int>();
    // Takes its state as parameters, which live in the coroutine; captures would live in the
    // lambda object.
    const auto unwinding = [](Async<int> awaited, std::shared_ptr<int> local) -> Async<int> {
        const int value = co_await awaited;
        if (value < 0)
            co_await Unwind();
        co_return value + *local;
    };
    const auto waiting = [](Async<int> awaited, bool* ranOn) -> Async<> {
        co_await awaited;
        *ranOn = true;
    };
    const auto operation = unwinding(answer.Awaitable(), lives);
    const auto waiter = waiting(operation, &ranOn);
    // Gives up the test's own share, so the coroutine holds the last one. Once the weak pointer
    // expires, the coroutine's locals have been destroyed.
    const std::weak_ptr<int> local = std::exchange(lives, {});

    answer.Resolve(-1);
    EXPECT_TRUE(operation.IsAbandoned());
    EXPECT_TRUE(waiter.IsAbandoned());
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(local.expired());
}

TEST_F(Runtime, AFailureGoesToItsAwaiterOrElseToTheLog)
{
    const auto failing = [] { return Engine::RunOnWorker([]() -> int { throw std::runtime_error("failed"); }); };
    auto* probe = Spawn<Probe>();
    EXPECT_THROW(Await(probe->HearLater(failing())), std::runtime_error);
    EXPECT_TRUE(log.TakeFaults().isEmpty());

    // Nobody awaits this result, so the failure has to appear in the log instead.
    probe->HearLater(failing());
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("failed"); }));
    EXPECT_EQ(log.TakeFaults().size(), 1);
}

TEST_F(Runtime, WorkRunsOffTheMainThread)
{
    EXPECT_NE(Await(Engine::RunOnWorker([] { return QThread::currentThread(); })), QThread::currentThread());
}

TEST_F(Runtime, TheEndOfARunDoesNotWaitForAWorkerThatNeverEnds)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool started = false;
        bool opened = false;
        bool ended = false;
    };
    // Shared, because the worker may still use the gate after the test has returned.
    const auto gate = std::make_shared<Gate>();
    const auto stuck = Engine::RunOnWorker([gate] {
        std::unique_lock lock(gate->mutex);
        gate->started = true;
        gate->changed.notify_all();
        // Bounded only so that a shutdown which waits for it still comes back, and fails below.
        gate->changed.wait_for(lock, std::chrono::minutes(1), [&] { return gate->opened; });
        gate->ended = true;
    });
    {
        // Without this wait the shutdown might come before the worker has begun, and would have
        // nothing to wait for.
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->started; });
    }

    Engine::Shutdown(0);
    const std::scoped_lock lock(gate->mutex);
    EXPECT_FALSE(gate->ended) << "the shutdown waited for the worker";
    EXPECT_TRUE(log.Contains("did not end")) << log.Lines().join("\n").toStdString();
    // Opened only after the check, so the worker can now end instead of sitting out its minute.
    gate->opened = true;
    gate->changed.notify_all();
}

TEST_F(Runtime, ARoutineStopsWithItsNode)
{
    int steps = 0;
    auto* probe = Spawn<Probe>();
    const auto routine = probe->StartRoutine(CountThenFail(&steps));
    Frames();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(routine);

    // Switching the node back on does not bring the routine back: the count stays at 2.
    probe->SetNodeActive(false);
    probe->SetNodeActive(true);
    Advance(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(routine);
}

TEST_F(Runtime, ARoutineIsABoundaryAndMayDestroyItsOwner)
{
    int steps = 0;
    auto* probe = Spawn<Probe>();
    probe->StartRoutine(CountThenFail(&steps));
    // The failure comes after 1 s and the destruction at 2 s, so 2.1 s cover both. The failure
    // must not keep the later callback from running, and that callback destroys the probe it
    // belongs to.
    probe->After(2, [probe] { probe->DestroyNode(); });
    Advance(1);
    EXPECT_TRUE(log.TakeFaults().isEmpty());
    Advance(1.1);
    EXPECT_EQ(log.TakeFaults().size(), 1);
    EXPECT_TRUE(TakeCalls().endsWith(":destroy"));
}

} // namespace Tillora
