#include "toolkit/actions/OperationActions.h"

#include "core/DataManager.h"
#include "core/EventBus.h"

namespace Tillora {

bool OperationAction::ClosesSheet() const
{
    return Data().CurrentScene != SceneName::ARScene;
}

void ButtonFieldInspectionOperation::Perform()
{
    Bus().OrganizationEvents.OnFieldInspectionOperationSelected.Raise(false);
}

void ButtonSensorPlacementOperation::Perform()
{
    Bus().OrganizationEvents.OnSensorPlacementOperationSelected.Raise();
}

void ButtonModelViewerOperation::Perform()
{
    Bus().OrganizationEvents.OnModelViewerOperationSelected.Raise();
}

void ButtonCalibrationOperation::Perform()
{
    if (isAR)
        Bus().AREvents.UserJoinedARForCalibration.Raise();
    else
        Bus().OrganizationEvents.OnCalibrationOperationSelected.Raise();
}

} // namespace Tillora
