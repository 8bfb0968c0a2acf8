/*
 * Raises `OnNextDay` when the current day is no longer the one shown. `Watch` sets the day and
 * restarts the routine; `OnEnable` starts it if none is running.
 */
#include "core/DayWatch.h"

#include "core/text/Days.h"

namespace Tillora {

void DayWatch::Watch(QDate shown)
{
    day = shown;
    firstSecond = Days::FirstSecond(shown);
    watching.Stop();
    if (IsActiveAndEnabled())
        watching = StartRoutine(Watching());
}

void DayWatch::OnEnable()
{
    if (day.isValid() && !watching)
        watching = StartRoutine(Watching());
}

Routine DayWatch::Watching()
{
    co_await NextFrame(); // never within the call that showed the day
    for (;;) {
        // The first second is compared too, since a time zone change can move it while the date
        // stays.
        if (const QDate today = Days::Today(); today != day || Days::FirstSecond(today) != firstSecond) {
            day = today;
            firstSecond = Days::FirstSecond(today);
            OnNextDay.Raise(today);
        }
        co_await RealSeconds(Days::NextLook());
    }
}

} // namespace Tillora
