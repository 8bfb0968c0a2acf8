/*
 * Runs one stored function at once and again at each look that `Days::NextLook` times, in a single
 * routine that lasts while the component is enabled.
 */
#include "core/TimeWatch.h"

#include "core/text/Days.h"
#include "engine/runtime/Node.h"

namespace Tillora {

void TimeWatch::Watch(std::function<void()> shown)
{
    show = std::move(shown);
    show();
    // A later call just swaps the function, which the running routine picks up; if disabled,
    // `OnEnable` starts the routine.
    if (IsActiveAndEnabled() && !watching)
        watching = StartRoutine(Watching());
}

TimeWatch& TimeWatch::Of(Engine::Component& owner)
{
    auto* watch = owner.GetComponent<TimeWatch>();
    return watch ? *watch : *owner.GetNode()->AddComponent<TimeWatch>();
}

void TimeWatch::StopOn(const Engine::Component& owner)
{
    if (auto* watch = owner.GetComponent<TimeWatch>()) {
        watch->show = {};
        // `Watching` calls `show` unchecked, and an empty std::function throws, so the routine
        // must end too.
        watch->watching.Stop();
    }
}

void TimeWatch::OnEnable()
{
    if (!show || watching)
        return;
    show(); // the clock went on while nothing showed
    watching = StartRoutine(Watching());
}

void TimeWatch::OnDisable()
{
    watching.Stop();
}

Routine TimeWatch::Watching()
{
    for (;;) {
        co_await RealSeconds(Days::NextLook());
        show();
    }
}

} // namespace Tillora
