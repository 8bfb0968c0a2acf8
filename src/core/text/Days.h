#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Tillora {

/// What a day is, for every screen. The days that the user picks, sees and lists are the phone's own: each runs from
/// its local midnight to the next, however long a change of clocks makes it. A period that the backend made, such as
/// a sensor's day or month, is named as the backend made it: by the date that its stamp writes.
namespace Days {

/// The phone's date at the clock's "now".
QDate Today();
/// Real seconds to wait before asking again whether the day has turned: until the clock's next whole second, since a
/// phone that sleeps or changes its zone moves its midnight, and a text of time in seconds grows with each.
double NextLook();
/// The phone's date of an instant.
QDate Of(const QDateTime& instant);
QDate Of(quint64 unixSeconds);

/// The first instant of the phone's day: its midnight, or the first moment after it where the clocks skip midnight.
QDateTime Start(QDate day);
/// The first and the last whole second of the phone's day, as Unix seconds.
quint64 FirstSecond(QDate day);
quint64 LastSecond(QDate day);

/// `count` days from `first` on, from the first second of the first to the last second of the last.
struct Span {
    quint64 from = 0;
    quint64 to = 0;
};
Span Window(QDate first, int count);

/// A picked day as the first or the last second of it, in the phone's zone of now; nothing stays nothing.
std::optional<quint64> FirstSecondOf(const std::optional<QDate>& picked);
std::optional<quint64> LastSecondOf(const std::optional<QDate>& picked);

/// An instant, named in the phone's zone with one of Qt's patterns ("MMM dd").
QString Name(quint64 unixSeconds, QStringView pattern);
/// The start of a period that the backend made, named by its date in the zone `offset` seconds east of UTC that the
/// backend stamped it in.
QString NameOfPeriod(qint64 unixSeconds, int offset, QStringView pattern);

} // namespace Days

} // namespace Tillora
