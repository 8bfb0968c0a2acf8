#pragma once

#include "features/ar/tracking/TrackedImage.h"

namespace Tillora {

/// A kind of field work that the scan entry can hand over to. It is at work while its node is active: the scan entry
/// activates the node before each of the first two calls, and deactivates it on a reset.
class ARWorkflow : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A free scan has found a calibrated picture.
    virtual void HandleTrackedImageFromDispatcher(const TrackedImageResult& result) = 0;
    /// The user has come from a facility's page to do this work.
    virtual void HandleFacilityEntry() = 0;
    /// The user wants to scan again, after an uncalibrated picture of another section.
    virtual void RetryFacilityScan() = 0;
};

} // namespace Tillora
