#include "core/AppGlobals.h"

#include "core/EventBus.h"

namespace Tillora {

namespace {

/// Unlike `Instance`, this lasts until the object's memory goes, so the hooks of other components can use the bus
/// whichever of them is destroyed first.
EventBus* liveBus = nullptr;

} // namespace

Ref<AppGlobals> AppGlobals::Instance;

AppGlobals::AppGlobals()
    : EventBus(std::make_unique<Tillora::EventBus>())
{
}

AppGlobals::~AppGlobals()
{
    if (liveBus == EventBus.get())
        liveBus = nullptr;
}

void AppGlobals::OnWake()
{
    if (ClaimInstance(Instance))
        liveBus = EventBus.get();
}

EventBus& Bus()
{
    if (!liveBus)
        Engine::ThrowEmptyRef(typeid(liveBus));
    return *liveBus;
}

} // namespace Tillora
