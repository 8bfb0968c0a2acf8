/*
 * Checks that an Event copes with handlers that change it, fail or are disabled. The probes add up
 * what they hear, so amounts such as 1, 10 and 100 show in the sum which raises arrived.
 */
#include "Probe.h"

namespace Tillora {

TEST_F(Runtime, ARaiseRunsOverASnapshot)
{
    Event<int> event;
    auto* first = Spawn<Probe>();
    auto* removed = Spawn<Probe>();
    auto* destroyed = Spawn<Probe>();
    auto* added = Spawn<Probe>();
    // Runs first and changes the list mid-raise: the removed handler still hears the 1, the
    // destroyed one hears nothing, and the added one starts with the 10.
    event.Once(first, [&] {
        event.Remove(removed, &Probe::Hear);
        destroyed->DestroyNode();
        event.Add(added, &Probe::Hear);
        first->DestroyNode();
    });
    event.Add(removed, &Probe::Hear);
    event.Add(destroyed, &Probe::Hear);

    event.Raise(1);
    event.Raise(10);

    EXPECT_EQ(removed->heard, 1);
    EXPECT_EQ(destroyed->heard, 0);
    EXPECT_EQ(added->heard, 10);
    EXPECT_EQ(event.Count(), 1U);
}

TEST_F(Runtime, AFailingHandlerDoesNotStopTheOthers)
{
    Event<int> event;
    auto* probe = Spawn<Probe>();
    // The empty reference throws before Hear is reached, so only the two handlers after it count.
    event.Add(probe, [] { Ref<Probe>()->Hear(1); });
    event.Add(probe, &Probe::Hear);
    event.Add(probe, &Probe::Hear);

    event.Raise(1);

    EXPECT_EQ(probe->heard, 2);
    EXPECT_THAT(log.TakeFaults().join("").toStdString(), testing::HasSubstr("empty reference: Tillora::Probe*"));
}

TEST_F(Runtime, ListeningEndsWhenDisabled)
{
    Event<int> event;
    // Set during setup because OnEnable reads it.
    auto* probe = Spawn<Probe>([&](Probe& p) { p.whileEnabled = &event; });
    event.Raise(1);
    probe->SetEnabled(false);
    event.Raise(10);
    probe->SetEnabled(true);
    event.Raise(100);
    EXPECT_EQ(probe->heard, 101);
}

} // namespace Tillora
