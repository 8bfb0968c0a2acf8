#pragma once

// What nearly every component needs, in one include.

#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Panel.h"

namespace Engine {

/// Ends a run of the app, or a test: destroys all nodes, waits for the workers and drops whatever still waits.
void Shutdown();

} // namespace Engine
