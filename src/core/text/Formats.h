#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace Tillora {

/// Dates and numbers as the screens show them: in English, like the texts around them, whatever the device's locale.
namespace Formats {

/// With Qt's patterns, such as "MMM dd", "MMMM dd", "dddd" and "yyyyMMdd_HHmmss".
inline QString Date(const QDateTime& dateTime, QStringView pattern)
{
    return QLocale::c().toString(dateTime, pattern);
}

/// Exactly so many decimals. Halves round away from zero, and there is no "-0.0".
QString Fixed(double number, int decimals);

/// At most so many decimals: without trailing zeros.
QString Trimmed(double number, int decimals);

} // namespace Formats

} // namespace Tillora
