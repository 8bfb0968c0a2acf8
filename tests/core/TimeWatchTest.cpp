#include "core/TimeWatch.h"
#include "support/RuntimeTest.h"

using namespace Tillora;

using TimeWatchTest = Testing::RuntimeTest;

// A text of time is written again on each whole second of the clock while it shows, and at once when it shows again
// after the clock went on without it.
TEST_F(TimeWatchTest, ShowsAgainOnEveryWholeSecondWhileItShows)
{
    Clock::SetNow(QDateTime(QDate(2026, 12, 30), QTime(12, 0, 0, 700), Qt::UTC));
    auto* watch = Spawn<TimeWatch>();
    QList<int> shown;
    watch->Watch([&] { shown << Clock::Now().time().second(); });
    EXPECT_EQ(shown, QList{0});
    Advance(0.35);
    EXPECT_EQ(shown, (QList{0, 1}));
    Advance(2);
    EXPECT_EQ(shown, (QList{0, 1, 2, 3}));

    watch->SetNodeActive(false);
    Advance(5);
    EXPECT_EQ(shown.size(), 4);
    watch->SetNodeActive(true);
    EXPECT_EQ(shown.back(), 8);
    Advance(0.9);
    EXPECT_EQ(shown.back(), 8);
    Advance(0.1);
    EXPECT_EQ(shown.back(), 9);
}
