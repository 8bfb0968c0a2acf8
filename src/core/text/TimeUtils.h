#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Tillora {

namespace TimeUtils {

/// Whole seconds. Nothing for an invalid time, and 0 for one before 1970.
std::optional<quint64> DateTimeToUnixTimestamp(const std::optional<QDateTime>& dateTime);

/// In the device's time zone. Nothing for a time beyond the year 9999.
std::optional<QDateTime> UnixTimestampToDateTime(std::optional<quint64> unixTimestamp);

/// Such as "5 minutes ago".
QString GetTimeAgo(quint64 unixTimestamp);

/// ISO 8601 with seven fractional digits and the offset: "2026-03-01T08:30:00.2500000+00:00".
QString ToRoundTripText(const QDateTime& dateTime);

/// Reads ISO 8601, or Unix seconds written as a number.
std::optional<QDateTime> ParseTimestamp(const QString& text);

} // namespace TimeUtils

} // namespace Tillora
