#pragma once

#include "engine/runtime/Vocabulary.h"

/// The steps that every start of an AR session has in common.
namespace Tillora::SessionSteps {

/// Shows or hides the camera rig, then the session. Either may be null.
void SetActive(Engine::Component* origin, Engine::Component* session, bool active);

/// Asks whether AR is available, and waits up to 5 s for the answer.
Routine CheckAvailability();

Routine WaitForTracking(double timeoutSeconds);

} // namespace Tillora::SessionSteps
