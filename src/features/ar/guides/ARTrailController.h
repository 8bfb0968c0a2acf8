#pragma once

#include "features/ar/guides/Guide.h"

namespace Tillora {

/// Dots only, straight to where the target is.
class ARTrailController : public DottedGuide {
    Q_OBJECT
    QML_ELEMENT

public:
    void ClearTarget() { targetTransform = nullptr; }

protected:
    void OnUpdate() override
    {
        if (HasActiveTarget() && !IsTargetFound())
            ShowDots(CurveTo(targetTransform->Position()));
        else
            ClearDots();
    }

    void OnDisable() override { ClearDots(); }
};

} // namespace Tillora
