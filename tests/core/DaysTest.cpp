#include "core/text/Days.h"
#include "core/DayWatch.h"
#include "support/RuntimeTest.h"
#include "support/TimeZone.h"

using namespace Tillora;

using DaysTest = Testing::RuntimeTest;

namespace {

QDateTime Utc(const char* text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

} // namespace

// A day is the phone's, from its own midnight to the next, also where a change of clocks makes it 23 or 25 hours.
TEST_F(DaysTest, ADayRunsFromThePhonesMidnightToTheNext)
{
    struct Case {
        const char* zone;
        const char* now;
        QDate today;
        const char* midnight;
        int hours;
    };
    const Case cases[] = {
        {"UTC", "2026-12-30T13:30:00Z", {2026, 12, 30}, "2026-12-30T00:00:00Z", 24},
        {"Pacific/Auckland", "2026-12-30T13:30:00Z", {2026, 12, 31}, "2026-12-30T11:00:00Z", 24},
        {"Asia/Kolkata", "2026-12-30T18:29:59Z", {2026, 12, 30}, "2026-12-29T18:30:00Z", 24},
        {"Asia/Kolkata", "2026-12-30T18:30:00Z", {2026, 12, 31}, "2026-12-30T18:30:00Z", 24},
        {"Europe/Berlin", "2026-12-30T23:00:00Z", {2026, 12, 31}, "2026-12-30T23:00:00Z", 24},
        {"America/Los_Angeles", "2026-12-31T07:59:59Z", {2026, 12, 30}, "2026-12-30T08:00:00Z", 24},
        {"Pacific/Kiritimati", "2026-12-30T17:00:00Z", {2026, 12, 31}, "2026-12-30T10:00:00Z", 24},
        {"Europe/Berlin", "2026-03-29T12:00:00Z", {2026, 3, 29}, "2026-03-28T23:00:00Z", 23},
        {"Europe/Berlin", "2026-10-25T12:00:00Z", {2026, 10, 25}, "2026-10-24T22:00:00Z", 25},
        {"America/Los_Angeles", "2026-03-08T20:00:00Z", {2026, 3, 8}, "2026-03-08T08:00:00Z", 23},
        {"Pacific/Auckland", "2026-04-05T00:00:00Z", {2026, 4, 5}, "2026-04-04T11:00:00Z", 25},
    };
    for (const auto& [zone, now, today, midnight, hours] : cases) {
        SCOPED_TRACE(std::string(zone) + " at " + now);
        const Testing::TimeZone phone(zone);
        Clock::SetNow(Utc(now));
        EXPECT_EQ(Days::Today(), today);
        EXPECT_EQ(Days::Of(quint64(Utc(now).toSecsSinceEpoch())), today);
        EXPECT_EQ(Days::Start(today).toUTC(), Utc(midnight));

        const quint64 first = Days::FirstSecond(today);
        EXPECT_EQ(first, quint64(Utc(midnight).toSecsSinceEpoch()));
        EXPECT_EQ(Days::LastSecond(today) - first + 1, quint64(hours) * 3600);
        const auto [from, to] = Days::Window(today, 2);
        EXPECT_EQ(from, first);
        EXPECT_EQ(to, Days::FirstSecond(today.addDays(2)) - 1);

        EXPECT_EQ(Days::FirstSecondOf(today), first);
        EXPECT_EQ(Days::LastSecondOf(today), Days::LastSecond(today));
        EXPECT_FALSE(Days::LastSecondOf(std::nullopt));
        EXPECT_EQ(Days::Name(first, u"MMM dd"), today.toString(u"MMM dd"));
        EXPECT_EQ(Days::Name(Days::LastSecond(today), u"MMM dd"), today.toString(u"MMM dd"));
    }
}

// Today turns at the phone's midnight, as the clock passes it.
TEST_F(DaysTest, TodayTurnsAtThePhonesMidnight)
{
    for (const char* zone : {"Pacific/Kiritimati", "America/Los_Angeles", "Asia/Kolkata"}) {
        SCOPED_TRACE(zone);
        const Testing::TimeZone phone(zone);
        const QDate day(2026, 7, 14);
        Clock::SetNow(Days::Start(day.addDays(1)).addSecs(-1));
        EXPECT_EQ(Days::Today(), day);
        Advance(1);
        EXPECT_EQ(Days::Today(), day.addDays(1));
    }
}

// A period of the backend is named by the date of its stamp: west of Greenwich, December's start in UTC is still
// December, and so is its start an hour ahead of UTC, which in UTC is still November.
TEST_F(DaysTest, APeriodOfTheBackendIsNamedAsItWasMade)
{
    const Testing::TimeZone phone("America/Los_Angeles");
    const qint64 december = Utc("2026-12-01T00:00:00Z").toSecsSinceEpoch();
    EXPECT_EQ(Days::NameOfPeriod(december, 0, u"MMM"), "Dec");
    EXPECT_EQ(Days::NameOfPeriod(december, 0, u"ddd MMM dd"), "Tue Dec 01");
    EXPECT_EQ(Days::Name(quint64(december), u"MMM dd"), "Nov 30");
    EXPECT_EQ(Days::NameOfPeriod(december - 3600, 3600, u"ddd MMM dd"), "Tue Dec 01");
}

// What shows a day is told when it is over: at the phone's midnight, at once for a day already gone, and within a
// second when the phone changes its zone, also to one where the date is the same but the day begins at another instant.
TEST_F(DaysTest, AWatchTellsWhenTheShownDayIsOver)
{
    const Testing::TimeZone phone("Asia/Kolkata");
    const QDate day(2026, 10, 24);
    Clock::SetNow(Days::Start(day.addDays(1)).addSecs(-30));
    auto* watch = Spawn<DayWatch>();
    QList<QDate> told;
    watch->OnNextDay.Add(watch, [&](QDate next) { told << next; });
    watch->Watch(day);
    Advance(29);
    EXPECT_TRUE(told.isEmpty());
    Advance(1.5);
    EXPECT_EQ(told, QList{day.addDays(1)});

    watch->Watch(day);
    EXPECT_EQ(told.size(), 1); // never within the call
    Frames(2);
    EXPECT_EQ(told.size(), 2);

    const Testing::TimeZone west("America/Los_Angeles"); // where it is still the morning of the 24th
    Advance(1.1);
    EXPECT_EQ(told.back(), day);
    const Testing::TimeZone nearer("America/Denver"); // the same morning, an hour later
    Advance(1.1);
    EXPECT_EQ(told.size(), 4);
    EXPECT_EQ(told.back(), day);
    Advance(10);
    EXPECT_EQ(told.size(), 4);
}
