#include "engine/runtime/Pin.h"

#include "engine/runtime/Clock.h"

namespace Engine {

Pin::Pin(const Pinnable* object)
    : target(object)
{
    if (target)
        ++target->pins;
}

Pin::~Pin()
{
    // The last pin of a destroyed object is handed to the clock, so the object is freed once however often it is
    // pinned again until then. An object that never was in a node belongs to whoever made it.
    if (!target || --target->pins > 0 || !target->IsDestroyed())
        return;
    ++target->pins;
    Clock::Release([object = target] {
        if (--object->pins == 0)
            delete object;
    });
}

} // namespace Engine
