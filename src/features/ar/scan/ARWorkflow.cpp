/*
 * Runs the wait between finding a picture and building on it, as a routine that can be restarted
 * or stopped.
 */
#include "features/ar/scan/ARWorkflow.h"

namespace Tillora {

void ARWorkflow::StartSettling(const TrackedImageResult& result)
{
    // Also zeroes the timer, so the new result gets the full delay.
    StopSettling();
    _pendingTrackedResult = result;
    _isWaitingForStabilization = true;
    settling = StartRoutine(Settle());
}

void ARWorkflow::StopSettling()
{
    settling.Stop();
    _isWaitingForStabilization = false;
    _stabilizationTimer = 0;
    _pendingTrackedResult = {};
}

Routine ARWorkflow::Settle()
{
    while (_stabilizationTimer < TRACKING_STABILIZATION_DELAY) {
        co_await NextFrame();
        _stabilizationTimer += Clock::DeltaTime();
    }
    // The state is reset before the callback, which may therefore start another wait without
    // having it wiped afterwards.
    const TrackedImageResult result = std::exchange(_pendingTrackedResult, {});
    settledAfter = std::exchange(_stabilizationTimer, 0);
    _isWaitingForStabilization = false;
    OnTrackingStabilized(result);
}

} // namespace Tillora
