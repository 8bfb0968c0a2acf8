#pragma once

#include "engine/runtime/Vocabulary.h"

#include <QDate>

namespace Tillora {

/// Tells what shows one day of the phone's when that day is over: at the phone's midnight, and within a minute when
/// the phone slept past it or changed its zone. A list that was made for a day already gone is told at once.
class DayWatch : public Engine::Component {
    Q_OBJECT

public:
    /// From here on, what is shown is `day`'s.
    void Watch(QDate day);

    /// The phone's new day.
    Event<QDate> OnNextDay;

protected:
    void OnEnable() override;

private:
    Routine Watching();

    QDate day;
    Engine::RoutineHandle watching;
};

} // namespace Tillora
