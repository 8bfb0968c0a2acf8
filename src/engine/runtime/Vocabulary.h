#pragma once

#include "engine/runtime/Runtime.h"

/// The runtime's everyday names, unqualified in the app's own code.
namespace Tillora {

using Engine::Async;
using Engine::Clock;
using Engine::Completion;
using Engine::EndOfFrame;
using Engine::Event;
using Engine::Format;
using Engine::NextFrame;
using Engine::Node;
using Engine::Panel;
using Engine::RealSeconds;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Unwind;
namespace Log = Engine::Log;

} // namespace Tillora
