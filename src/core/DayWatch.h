#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QDate>

namespace Tillora {

/// Tells what shows one day of the phone's when that day is over, or begins at another instant: at the phone's
/// midnight, and within a second when the phone slept past it or changed its zone, also to one where the date is the
/// same. A list that was made for a day already gone is told at once.
class DayWatch : public Engine::Component {
    Q_OBJECT

public:
    /// From here on, what is shown is `day`'s.
    void Watch(QDate day);

    /// The phone's day now: the next one, or the same date in the phone's new zone.
    Event<QDate> OnNextDay;

protected:
    void OnEnable() override;

private:
    Routine Watching();

    QDate day;
    quint64 firstSecond = 0; ///< of `day`, in the zone that it was shown in
    Engine::RoutineHandle watching;
};

} // namespace Tillora
