/*
 * Converts between instants and calendar days, taking the present from Engine::Clock. The
 * functions that give a day's bounds all build on Start, and those that name a day print through
 * Formats::Date.
 */
#include "core/text/Days.h"

#include "core/text/Formats.h"
#include "engine/runtime/Clock.h"

#include <algorithm>

namespace Tillora {

QDate Days::Today()
{
    return Of(Engine::Clock::Now());
}

double Days::NextLook()
{
    // At 250 ms past the second this waits 0.75 s; at 990 ms the floor turns 0.01 s into 0.05 s.
    return std::max(0.05, double(1000 - Engine::Clock::Now().time().msec()) / 1000);
}

QDate Days::Of(const QDateTime& instant)
{
    return instant.toLocalTime().date();
}

QDate Days::Of(quint64 unixSeconds)
{
    return Of(QDateTime::fromSecsSinceEpoch(qint64(unixSeconds), Qt::UTC));
}

QDateTime Days::Start(QDate day)
{
    return day.startOfDay(Qt::LocalTime);
}

quint64 Days::FirstSecond(QDate day)
{
    return quint64(std::max<qint64>(0, Start(day).toSecsSinceEpoch()));
}

quint64 Days::LastSecond(QDate day)
{
    // Taken from the next day's start, not by adding 86,400 seconds, so that days of 23 or 25
    // hours fit too. Times before 1970 become 0.
    return quint64(std::max<qint64>(0, Start(day.addDays(1)).toSecsSinceEpoch() - 1));
}

Days::Span Days::Window(QDate first, int count)
{
    // A count of 7 ends with first + 6 days, and a count below 1 is taken as 1.
    return {FirstSecond(first), LastSecond(first.addDays(std::max(1, count) - 1))};
}

std::optional<quint64> Days::FirstSecondOf(const std::optional<QDate>& picked)
{
    if (!picked || !picked->isValid())
        return std::nullopt;
    return FirstSecond(*picked);
}

std::optional<quint64> Days::LastSecondOf(const std::optional<QDate>& picked)
{
    if (!picked || !picked->isValid())
        return std::nullopt;
    return LastSecond(*picked);
}

QString Days::Name(quint64 unixSeconds, QStringView pattern)
{
    return Formats::Date(QDateTime::fromSecsSinceEpoch(qint64(unixSeconds), Qt::UTC).toLocalTime(), pattern);
}

QString Days::NameOfPeriod(qint64 unixSeconds, int offset, QStringView pattern)
{
    // With an offset of 7200, a stamp of 22:00 UTC is named as midnight of the next day.
    return Formats::Date(QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::OffsetFromUTC, offset), pattern);
}

} // namespace Tillora
