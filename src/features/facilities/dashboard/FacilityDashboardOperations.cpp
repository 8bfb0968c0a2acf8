// The ways from a facility's page into AR and the model viewer.
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "features/facilities/operations/EnterAR.h"
#include "records/scene/GlbUrlData.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {

// The events come over the shared bus and don't say which facility they concern; the handlers use
// the one this page holds when the event is raised.
void FacilityDashboardLogic::ListenToOperations()
{
    auto& events = Bus().OrganizationEvents;
    Listen(events.OnCalibrationOperationSelected, &FacilityDashboardLogic::HandleCalibrationOperationSelected);
    Listen(events.OnFieldInspectionOperationSelected, &FacilityDashboardLogic::HandleFieldInspectionOperationSelected);
    Listen(events.OnSensorPlacementOperationSelected, &FacilityDashboardLogic::HandleSensorPlacementOperationSelected);
    Listen(events.OnModelViewerOperationSelected, &FacilityDashboardLogic::HandleModelViewerOperationSelected);
}

// Looks at all anchor groups of the facility, whereas the space cards are built from its space
// groups only.
bool FacilityDashboardLogic::HasAnchorsForCurrentProject() const
{
    return !Data().GetFacilityAnchorGroups(currentFacilityData.Id).empty();
}

// Guards calibration, inspection and sensor placement. On false the user has already been told, so
// callers just return.
bool FacilityDashboardLogic::RequireAnchors() const
{
    if (HasAnchorsForCurrentProject())
        return true;
    NotifyNegative("No Anchors",
                   "This project doesn't have anchors set up yet. Please set up an anchor first in the web app.");
    return false;
}

void FacilityDashboardLogic::HandleCalibrationOperationSelected() const
{
    if (RequireAnchors())
        ProcessOperationSelectionAsync(&AREvents::UserJoinedARForCalibration);
}

void FacilityDashboardLogic::HandleFieldInspectionOperationSelected(bool directToAR) const
{
    if (!RequireAnchors())
        return;
    if (directToAR) {
        ProcessOperationSelectionAsync(&AREvents::UserJoinedARForInspection);
        return;
    }
    // The page is activated before its setup, the same order in which the dashboard and the
    // creation form are used.
    inspectionTaskOverviewPage->SetNodeActive(true);
    inspectionTaskOverviewPage->Setup(currentFacilityData.Id);
}

void FacilityDashboardLogic::HandleSensorPlacementOperationSelected() const
{
    if (!RequireAnchors())
        return;
    sensorOverviewPage->SetNodeActive(true);
    sensorOverviewPage->Setup(currentFacilityData.Id);
}

// Needs no anchors, unlike the other three operations: without groups the viewer is opened with a
// null group, otherwise with the first one.
void FacilityDashboardLogic::HandleModelViewerOperationSelected() const
{
    const auto groups = Data().GetFacilityAnchorGroups(currentFacilityData.Id);
    HandleShowModelButtonClicked(groups.empty() ? nullptr : groups.front());
}

void FacilityDashboardLogic::HandleShowModelButtonClicked(const GroupPtr& group) const
{
    Log::Info("[FacilityDashboard] Show Model Button Clicked");
    // Checked before the session's data is touched, so a facility without a model leaves the
    // earlier selection as it was.
    if (currentFacilityData.GlbUrl.isEmpty()) {
        Log::Error("[FacilityDashboard] No GlbUrl available on the current project.");
        return NotifyNegative("Error", "No model found for this project");
    }

    // The same id goes into the object and the asset and links the two. A facility with id "42"
    // gets "project-model-42".
    const QString assetId = "project-model-" + currentFacilityData.Id;
    auto& data = Data();
    data.SelectedModelViewerObject = std::make_shared<GlbUrlSceneObjectData>(currentFacilityData.Id, assetId);
    data.SelectedModelViewerAsset = std::make_shared<GlbUrlAssetData>(assetId, currentFacilityData.GlbUrl);
    // The whole selection is written before the scene switch below, so the next scene doesn't
    // start with the previous facility's project or group. A null `group` also overwrites an older
    // one.
    data.SelectedProjectId = currentFacilityData.Id;
    data.DesiredAnchorGroup = group;
    SwitchTo(SceneName::ModelViewScene); // under the loading overlay, which the viewer hides
}

} // namespace Tillora
