#pragma once

#include "core/EventBus.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Switches to the AR scene, then raises `userJoined` to tell it why. The page that asks is unloaded on the way.
/// A switch that fails has been logged, and raises nothing.
Async<bool> ProcessOperationSelectionAsync(Event<> AREvents::* userJoined);

} // namespace Tillora
