#include "core/TimeWatch.h"

#include "engine/runtime/Node.h"

#include <algorithm>

namespace Tillora {

namespace {

/// Real seconds until the clock's next whole second.
double ToNextSecond()
{
    return std::max(0.05, double(1000 - Clock::Now().time().msec()) / 1000);
}

} // namespace

void TimeWatch::Watch(std::function<void()> shown)
{
    show = std::move(shown);
    show();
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
        co_await RealSeconds(ToNextSecond());
        show();
    }
}

} // namespace Tillora
