/*
 * Opens the operations of a facility from its page (calibration, field inspection, sensor
 * placement and the model) and checks what each leaves in Data() for the scene it leads to.
 * Operations that enter AR go through JoinARBy(), which ties the tap to the event of that
 * operation. The last test takes facilities without spaces, where these operations end in a toast
 * and only the model opens.
 */
#include "FacilityJourney.h"
#include "core/EventBus.h"
#include "features/facilities/operations/InspectionTaskOverviewPage.h"
#include "records/scene/GlbUrlData.h"

namespace Tillora {

class FacilityOperations : public FacilityJourney {
protected:
    /// Taps `label`, and waits until the AR scene has been told why it was opened.
    void JoinARBy(const QString& label, Event<>& joined)
    {
        // Empty until the event is raised, and an empty optional equals no scene, so the wait
        // cannot pass on the event's absence. Copying the scene inside the handler also shows that
        // the event came when the AR scene was already the current one.
        std::optional<SceneName> scene;
        const Engine::Object listener;
        // Subscribed before the tap, or an event raised soon after it could be missed.
        joined.Once(&listener, [&scene] { scene = Data().CurrentScene; });
        Tap(label);
        WaitUntil("the AR scene", [&scene] { return scene == SceneName::ARScene; });
    }
};

TEST_F(FacilityOperations, CalibrationEntersARInTheTappedSpace)
{
    OpenFacility();
    Tap("Packing Room");
    JoinARBy("Calibration", Bus().AREvents.UserJoinedARForCalibration);
    EXPECT_EQ(Data().DesiredAnchorGroup->Name, "Packing Room");
}

TEST_F(FacilityOperations, InspectionListsTasksWithFindingsAndEntersARForOne)
{
    OpenFacility();
    // Set before the page is opened, so that its first load of the tasks is the one that fails.
    sandbox.AddFault({.operation = "RetrieveTasks", .status = 500});
    Tap("Main Hall");
    Tap("Field Inspection");
    See("The inspection tasks could not be loaded.");

    Find<InspectionTaskOverviewPage>()->Setup(greenhouseId); // superseded at once
    Find<InspectionTaskOverviewPage>()->Setup(greenhouseId);
    See("2 Findings");
    // A superseded run that still went on to ask for the details would push this number above
    // three.
    EXPECT_EQ(sandbox.Requests("Task").size(), 3u);

    JoinARBy("Inspect the tomato rows", Bus().AREvents.UserJoinedARForInspection);
    EXPECT_EQ(Data().SourceTaskId, 101u);
}

TEST_F(FacilityOperations, SensorPlacementEntersARForTheChosenSensor)
{
    OpenFacility();
    Tap("Main Hall");
    Tap("Sensor Placement");
    See("Placed");
    JoinARBy("Climate South", Bus().AREvents.UserJoinedARForSensorPlacement);
    EXPECT_EQ(Data().SelectedSensorDevice->Id, Testing::Sandbox::SeedId(6, 2));
}

TEST_F(FacilityOperations, AFacilityWithoutSpacesOpensOnlyItsModel)
{
    OpenFacility("North Field");
    See("No model available");
    Bus().OrganizationEvents.OnModelViewerOperationSelected.Raise();
    EXPECT_EQ(SeeToast("Error"), "No model found for this project");

    Tap("Back");
    Tap("Seedling House");
    for (const auto* operation : {"Calibration", "Field Inspection", "Sensor Placement"}) {
        // Each pass chooses "none" again and takes its own toast, so every one of the three
        // operations has to tell it.
        Tap("none");
        Tap(operation);
        SeeToast("No Anchors");
    }

    Tap("Show model of Seedling House");
    WaitForScene(SceneName::ModelViewScene);
    const QString facilityId = Testing::Sandbox::SeedId(3, 2);
    EXPECT_EQ(Data().SelectedProjectId, facilityId);
    EXPECT_EQ(Data().SelectedModelViewerAsset->assetId(), "project-model-" + facilityId);
    EXPECT_EQ(Data().SelectedModelViewerObject->assetID, "project-model-" + facilityId);
    // No space was tapped on the way to the model, so none may be left as the chosen one.
    EXPECT_FALSE(Data().DesiredAnchorGroup);
}

} // namespace Tillora
