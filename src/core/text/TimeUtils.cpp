/*
 * Converts between Unix seconds, QDateTime and text. The conversions that can fail return an empty
 * optional, while GetTimeAgo answers with a fixed text. The functions that take in Unix seconds
 * share the end of the year 9999 as their upper limit.
 */
#include "core/text/TimeUtils.h"

#include "engine/runtime/Clock.h"

#include <algorithm>
#include <cmath>

namespace Tillora {

namespace TimeUtils {

namespace {

constexpr qint64 EndOfYear9999 = 253'402'300'799;
constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;
// Months and years are fixed lengths, not calendar ones, so 364 days read as "12 months ago".
constexpr qint64 Month = 30 * Day;
constexpr qint64 Year = 365 * Day;

} // namespace

std::optional<quint64> DateTimeToUnixTimestamp(const std::optional<QDateTime>& dateTime)
{
    if (!dateTime || !dateTime->isValid())
        return std::nullopt;
    return quint64(std::max<qint64>(0, dateTime->toSecsSinceEpoch()));
}

std::optional<QDateTime> UnixTimestampToDateTime(std::optional<quint64> unixTimestamp)
{
    // Compared while still unsigned: a huge value cast first could turn negative and pass.
    if (!unixTimestamp || *unixTimestamp > quint64(EndOfYear9999))
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(qint64(*unixTimestamp));
}

QString GetTimeAgo(quint64 unixTimestamp)
{
    if (unixTimestamp > quint64(EndOfYear9999))
        return "Invalid timestamp";
    // Subtracted in milliseconds, then cut to whole seconds. The larger units round down as well,
    // so 150 seconds give "2 minutes ago".
    const qint64 seconds = (Engine::Clock::Now().toMSecsSinceEpoch() - qint64(unixTimestamp) * 1000) / 1000;
    if (seconds < Minute)
        return QString("%1 seconds ago").arg(seconds);
    if (seconds < Hour)
        return QString("%1 minutes ago").arg(seconds / Minute);
    if (seconds < Day)
        return QString("%1 hours ago").arg(seconds / Hour);
    if (seconds < Month)
        return QString("%1 days ago").arg(seconds / Day);
    if (seconds < Year)
        return QString("%1 months ago").arg(seconds / Month);
    return QString("%1 years ago").arg(seconds / Year);
}

QString ToRoundTripText(const QDateTime& dateTime)
{
    const int offset = dateTime.offsetFromUtc();
    // The pattern's fraction stops at milliseconds, so the last four digits are literal zeros. The
    // offset is written by its size after a separate sign: -12,600 seconds give "-03:30".
    return dateTime.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'0000'") + (offset < 0 ? '-' : '+')
        + QTime(0, 0).addSecs(std::abs(offset)).toString(u"HH:mm");
}

std::optional<QDateTime> ParseTimestamp(const QString& text)
{
    bool isNumber = false;
    // Numbers are tried first, so a bare "2026" means seconds and not a year.
    if (const double seconds = text.toDouble(&isNumber); isNumber) {
        // Negating the comparison refuses NaN as well, which would slip through a plain "greater
        // than".
        if (!(std::abs(seconds) <= double(EndOfYear9999)))
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000), Qt::UTC);
    }
    const auto dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    return dateTime.isValid() ? std::optional(dateTime) : std::nullopt;
}

} // namespace TimeUtils

} // namespace Tillora
