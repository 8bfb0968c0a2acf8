#pragma once

// What nearly every component needs, in one include.

#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Panel.h"

namespace Engine {

/// How long the end of a run waits for the tasks on the workers, in seconds: a model may still be loading.
constexpr double WorkerShutdownLimit = 10;

/// Ends a run of the app, or a test: destroys all nodes, waits for the workers up to `workerLimit` seconds and drops
/// whatever still waits. A task that is still running then is left to end, or not, with the process.
void Shutdown(double workerLimit = WorkerShutdownLimit);

} // namespace Engine
