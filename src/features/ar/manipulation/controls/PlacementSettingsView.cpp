/*
 * Keeps the offset and pivot that the settings panel shows, and raises an event when the user
 * changes either one.
 */
#include "features/ar/manipulation/controls/PlacementSettingsView.h"

#include "features/ar/manipulation/SceneObjectARManipulationEvents.h"
#include "placement/objects/SceneObjectPlacementUtils.h"

namespace Tillora {

void PlacementSettingsView::Open(float offset, ObjectPivotDirection pivot)
{
    Set(offsetValue, offset);
    Set(pivotDirection, pivot);
}

void PlacementSettingsView::OnAdjustOffsetButton(float amount)
{
    // Steps up and down leave a rounding error, which would show as "-0.00cm".
    const float sum = offsetValue + amount;
    Set(offsetValue, qFuzzyIsNull(sum) ? 0 : sum);
    // Sends the whole offset, not the step: at 0.05, a step of 0.01 sends about 0.06.
    SceneObjectARManipulationEvents::OffsetValueChangeRequest.Raise(offsetValue);
}

void PlacementSettingsView::OnPivotToggleChanged(PivotToggle toggle)
{
    // The cast holds because each toggle is defined with the number of its direction.
    Set(pivotDirection, static_cast<ObjectPivotDirection>(toggle));
    SceneObjectARManipulationEvents::OnPivotDirectionChangeRequest.Raise(pivotDirection);
}

QString PlacementSettingsView::OffsetText() const
{
    return HelperUtils::FloatToMetersFormatter(offsetValue);
}

} // namespace Tillora
