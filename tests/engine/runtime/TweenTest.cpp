/*
 * Moves item properties by tweens and checks the values at chosen times, with linear easing
 * wherever a value is read midway. It covers replacing a running tween, chaining steps and losing
 * the target.
 */
#include "engine/tween/Tween.h"
#include "Probe.h"

namespace Tillora {

using Engine::Tween;

TEST_F(Runtime, TheNewestTweenOfAPropertyWinsAndWaitsOnTheOldOneEnd)
{
    QQuickItem item;
    bool completed = false;
    const auto old =
        Tween::Property(&item, "x", 100.0, 1).SetEase(QEasingCurve::Linear).OnComplete([&] { completed = true; });
    const auto waiting = old.Finished();
    Advance(0.5);
    EXPECT_NEAR(item.x(), 50, 0.01);

    // Takes over `x` from the old tween. Whoever waits on that one is let go, though its
    // OnComplete does not run.
    Tween::Property(&item, "x", -10.0, 0.2);
    Frames();
    EXPECT_TRUE(waiting.IsDone());
    Advance(1);
    EXPECT_EQ(item.x(), -10);
    EXPECT_FALSE(completed);
}

TEST_F(Runtime, ASequencePlaysItsStepsInOrder)
{
    QQuickItem item;
    Engine::Sequence sequence;
    sequence.Append(Tween::Property(&item, "x", 10.0, 0.2))
        .Join(Tween::Property(&item, "y", 20.0, 0.4))
        .AppendCallback([&] { item.setX(-100); })
        .AppendInterval(0.1)
        .Append(Tween::Property(&item, "x", 0.0, 0.5).SetEase(QEasingCurve::Linear));
    // The joined pair lasts as long as its longer tween: 0.4 + 0.1 + 0.5 = 1.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1);

    Advance(0.75);
    // The last step begins at 0.5 from the -100 set by the callback, and is halfway to 0 at 0.75.
    EXPECT_NEAR(item.x(), -50, 0.01);
    EXPECT_EQ(item.y(), 20);
    Advance(0.25);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Runtime, AnEndlessTweenSwingsUntilItsTargetGoes)
{
    auto item = std::make_unique<QQuickItem>();
    const auto swing = Tween::Property(item.get(), "x", 100.0, 1)
                           .SetEase(QEasingCurve::Linear)
                           .SetLoops(Tween::Forever, Engine::LoopType::Yoyo);
    Advance(1.25);
    // A quarter of the way back: 100 - 25 = 75.
    EXPECT_NEAR(item->x(), 75, 0.01);
    item.reset();
    Frames();
    EXPECT_FALSE(swing.IsActive());
}

} // namespace Tillora
