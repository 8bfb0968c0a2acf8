/*
 * Runs tweens and sequences on bare QQuickItems and checks their properties at chosen moments. A
 * tween runs without its handle being kept, and moves on as Advance() or Frames() passes time; the
 * handle serves to query it, loop it or wait for it. Linear easing is set wherever a value is
 * checked partway, so that the expected number follows by simple proportion.
 */
#include "engine/tween/Tween.h"
#include "support/RuntimeTest.h"

#include <QQuickItem>

namespace Tillora {

using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;

using Tweens = Testing::RuntimeTest;

TEST_F(Tweens, TheNewestTweenOfAPropertyWinsAndWaitsOnTheOldOneEnd)
{
    QQuickItem item;
    bool completed = false;
    const auto old =
        Tween::Property(&item, "x", 100.0, 1).SetEase(QEasingCurve::Linear).OnComplete([&] { completed = true; });
    const auto waiting = old.Finished();
    Advance(0.5);
    EXPECT_NEAR(item.x(), 50, 0.01);

    Tween::Property(&item, "x", -10.0, 0.2);
    Frames();
    // Being replaced ends the old tween: a wait on Finished() is released, but OnComplete isn't
    // called, as x never got to 100.
    EXPECT_TRUE(waiting.IsDone());
    Advance(1);
    EXPECT_EQ(item.x(), -10);
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, ASequencePlaysItsStepsInOrder)
{
    QQuickItem item;
    Engine::Sequence sequence;
    sequence.Append(Tween::Property(&item, "x", 10.0, 0.2))
        .Join(Tween::Property(&item, "y", 20.0, 0.4))
        .AppendCallback([&] { item.setX(-100); })
        .AppendInterval(0.1)
        .Append(Tween::Property(&item, "x", 0.0, 0.5).SetEase(QEasingCurve::Linear));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1);

    // The two joined steps take 0.4 s, the callback runs at 0.4, the pause ends at 0.5 and the
    // last step at 1. At 0.75 that step is halfway to 0 from -100, so it takes its start value
    // when its turn comes, after the callback.
    Advance(0.75);
    EXPECT_NEAR(item.x(), -50, 0.01);
    EXPECT_EQ(item.y(), 20);
    Advance(0.25);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, AnEndlessTweenSwingsUntilItsTargetGoes)
{
    auto item = std::make_unique<QQuickItem>();
    const auto swing = Tween::Property(item.get(), "x", 100.0, 1)
                           .SetEase(QEasingCurve::Linear)
                           .SetLoops(Tween::Forever, Engine::LoopType::Yoyo);
    // The second run is a quarter of the way back from 100.
    Advance(1.25);
    EXPECT_NEAR(item->x(), 75, 0.01);
    item.reset();
    Frames();
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(Tweens, AYoyoOfASequencePlaysItBackToWhereItBegan)
{
    QQuickItem item;
    const auto move = [&](double to, double seconds) {
        return Tween::Property(&item, "y", to, seconds).SetEase(QEasingCurve::Linear);
    };
    const auto bounce = Sequence().Append(move(0.15, 0.4)).Append(move(0, 0.6));
    bounce.SetLoops(2, LoopType::Yoyo);

    Advance(0.4);
    EXPECT_NEAR(item.y(), 0.15, 1e-3);
    Advance(1.4); // back through the fall, and then 0.2 s of the rise
    EXPECT_NEAR(item.y(), 0.075, 1e-3);
    // A pass lasts 0.4 + 0.6 = 1 s, so both are over at 2 s.
    Advance(0.2);
    EXPECT_FALSE(bounce.IsActive());
    EXPECT_NEAR(item.y(), 0, 1e-6);
}

TEST_F(Tweens, ATweenOfNoTimeEndsItsRunsAtTheirEnds)
{
    struct Case {
        const char* name;
        double seconds;
        int loops;
        LoopType type;
        double ends;
    };
    // From 1 to 3, an odd number of yoyo runs ends at 3 and an even number at 1, while restarted
    // runs end at 3. A negative duration counts as none.
    for (const auto& [name, seconds, loops, type, ends] : {
             Case{"forth", 0, 1, LoopType::Yoyo, 3},
             Case{"forth and back", 0, 2, LoopType::Yoyo, 1},
             Case{"forth and back, below nothing", -1, 2, LoopType::Yoyo, 1},
             Case{"forth, back and forth", 0, 3, LoopType::Yoyo, 3},
             Case{"forth twice", 0, 2, LoopType::Restart, 3},
         }) {
        QQuickItem alone;
        alone.setX(1);
        Tween::Property(&alone, "x", 3.0, seconds).SetLoops(loops, type);

        // Within a sequence, and as one of several of a yoyo.
        QQuickItem within;
        within.setX(1);
        Sequence().Append(Tween::Property(&within, "x", 3.0, seconds).SetLoops(loops, type));
        QQuickItem joined;
        joined.setX(1);
        Sequence().Join(Tween::Property(&joined, "x", 3.0, seconds)).SetLoops(loops, type);

        Frames(2);
        EXPECT_EQ(alone.x(), ends) << name;
        EXPECT_EQ(within.x(), ends) << name;
        EXPECT_EQ(joined.x(), ends) << name;
    }
}

TEST_F(Tweens, AMoveOfNoTimeInAYoyoGoesBackWhenTheYoyoPassesIt)
{
    QQuickItem item;
    item.setX(1);
    const auto swing = Sequence()
                           .AppendInterval(0.5)
                           .Append(Tween::Property(&item, "x", 3.0, 0))
                           .AppendInterval(0.5)
                           .SetLoops(3, LoopType::Yoyo);
    // Each pass takes 1 s with the jump in its middle. At 1.75 s the second pass has come back to
    // 0.25, before the jump, so x is 1 again; the third ends beyond it at 3 s.
    Advance(0.75);
    EXPECT_EQ(item.x(), 3);
    Advance(1); // back before it
    EXPECT_EQ(item.x(), 1);
    Advance(0.5); // forth again, still before it
    EXPECT_EQ(item.x(), 1);
    Advance(0.75);
    EXPECT_FALSE(swing.IsActive());
    EXPECT_EQ(item.x(), 3);
}

} // namespace Tillora
