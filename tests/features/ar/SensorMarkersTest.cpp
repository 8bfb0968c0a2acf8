/*
 * Runs sensor marker placement through a scripted XR provider, a QML scene and a sandbox backend.
 * A section's root and a device go to the marker manager, which shows the stored position or lets
 * a marker follow the surface below the camera until it is confirmed; the write then goes to the
 * backend, and only its success changes the local device. The tests hold, fail or drop these
 * writes to look at the state in between. The last one goes through the workflow controller, which
 * adds the settling delay and the buttons.
 */
#include "backend/markers/SensorMarkerService.h"
#include "backend/requests/DeviceRequests.h"
#include "backend/requests/OrganizationRequests.h"
#include "engine/xr/ScriptedProvider.h"
#include "features/ar/sensors/SensorPlacementWorkflowController.h"
#include "support/BackendTest.h"
#include "support/Near.h"

#include <boost/json/value.hpp>

using namespace Tillora;
using namespace Testing;
using Mode = SensorMarkerManager::Mode;

namespace {

const QString Greenhouse = Sandbox::SeedId(3, 1);
const QString MainHall = Sandbox::SeedId(4, 1);

/// A camera two metres above a floor, looking straight down at the world's origin, and a section's root beside it.
class SensorMarkers : public BackendTest {
protected:
    SensorMarkers()
    {
        auto* xr = Spawn<Engine::XrManager>();
        provider = ScriptedProvider::Install(*xr);
        xr->InitializeLoader();
        xr->StartSubsystems();
        provider->SetPlanes({{{}, {20, 20}}});
        // The camera looks straight down, so its centre ray meets the plane at the world's origin.
        // The inactive marker template lies outside the section's root, so it is not counted among
        // the markers found there.
        LoadQml(R"(
            import QtQuick
            import Tillora.AR
            import Tillora.Runtime
            import Tillora.Scene3D
            import Tillora.XR

            Panel {
                Node3D { position: Qt.vector3d(0, 2, 0); eulerAngles: Qt.vector3d(90, 0, 0); Camera { id: eye } }
                XrPlaneManager {}
                XrRaycastManager { id: rays; camera: eye }
                Node3D { id: marker; active: false; layer: "SensorMarkers"; Node3D { MeshRenderer { shape: Primitive.Sphere } } }
                SensorMarkerManager { id: markers; arRaycastManager: rays; arCamera: eye; markerTemplate: marker; markerLayerMask: ["SensorMarkers"] }
                SensorPlacementWorkflowController {
                    markerManager: markers
                    placeButton: place
                    confirmButton: confirm
                    moveButton: move
                    deleteButton: remove
                }
                Panel { ARButton { id: place } }
                Panel { ARButton { id: confirm } }
                Panel { ARButton { id: move } }
                Panel { ARButton { id: remove } }
            })");
        manager = Engine::Node::Root()->GetComponentInChildren<SensorMarkerManager>();
        workflow = Engine::Node::Root()->GetComponentInChildren<SensorPlacementWorkflowController>();
        // Mirrored in Z and moved to x = 1: the world's origin is (-1, 0, 0) to this root, the
        // position that placements under the camera send.
        root->SetLocal({1, 0, 0}, {}, {1, 1, -1});

        Data().OrganizationRelatedData = Fetch(OrganizationRequests().OrganizationRelatedData({}));
        for (const auto& space : Data().OrganizationRelatedData.LocalizationProviders.Items) {
            if (space->Id == MainHall)
                Data().DesiredAnchorGroup = space->Group();
        }
        devices = Fetch(DeviceRequests().GetDevices({}, Greenhouse)).Devices;
        Await(SensorMarkerService::FetchDevicePositionsAsync(Greenhouse, devices));
        // Counted by the event's address, so one map serves the three.
        for (auto* event : {&manager->OnSensorPlaced, &manager->OnSensorRepositioned, &manager->OnSensorDeleted})
            event->Add(manager.Get(), [this, event] { ++raised[event]; });
        Frames(2);
    }

    std::shared_ptr<DeviceData> Device(int number) const
    {
        // The number must belong to a seeded device. The pointer is shared with `devices`, so a
        // test sees what the manager writes to the device.
        const auto found = std::ranges::find(devices, Sandbox::SeedId(6, number), &DeviceData::Id);
        return *found;
    }

    void Show(int device)
    {
        manager->Initialize({Sandbox::SeedId(5, 1), root, true}, Device(device), Greenhouse);
        Frames();
    }

    /// Confirms a new marker on the floor below the camera.
    void PlaceBelowTheCamera()
    {
        manager->StartPlacementMode();
        // Gives the raycast time to put the marker on the plane; without a surface the
        // confirmation is refused.
        Frames(2);
        manager->ConfirmPlacement();
    }

    /// The one marker below the root.
    InspectionMarkerInteractable* Marker() const
    {
        // Hidden markers count too. Null stands for none as well as for several, so a leftover
        // second marker fails a test.
        const auto markers = root->GetComponentsInChildren<InspectionMarkerInteractable>();
        return markers.size() == 1 ? markers.front() : nullptr;
    }

    /// The position of the stored matrix, as it was sent.
    QVector3D SentPosition(const QString& operation) const
    {
        const Engine::Json::Value sent = sandbox.Requests(operation).back().variables["position"]["data"];
        // The matrix is sent row by row, so the last column, at 3, 7 and 11, is the translation.
        const auto& data = sent.Tree().as_array();
        return {float(data[3].to_number<double>()), float(data[7].to_number<double>()),
                float(data[11].to_number<double>())};
    }

    // Gives 0 for an event that was never raised, by inserting it.
    int Raised(const Event<>& event) { return raised[&event]; }

    /// The buttons that show: of place, confirm, move and delete.
    std::vector<bool> ShownButtons() const
    {
        std::vector<bool> shown;
        for (const auto* button :
             {&workflow->placeButton, &workflow->confirmButton, &workflow->moveButton, &workflow->deleteButton})
            shown.push_back((*button)->GetNode()->IsActive());
        return shown;
    }

    void EnterSectionWith(int device)
    {
        // The device is chosen first, because the tracked image passed on below names the section,
        // not the device.
        Data().SelectedSensorDevice = Device(device);
        workflow->HandleTrackedImageFromDispatcher({Sandbox::SeedId(5, 1), root, true});
    }

    ScriptedProvider* provider = nullptr;
    Ref<SensorMarkerManager> manager;
    Ref<SensorPlacementWorkflowController> workflow;
    Ref<Engine::Transform> root = Node::Root()->CreateChild<Engine::Transform>("Root");
    DeviceList devices;
    std::map<const Event<>*, int> raised;
};

} // namespace

TEST_F(SensorMarkers, AStoredPositionShowsUnderTheRootAndOnlyForItsDevice)
{
    Show(1);
    ASSERT_TRUE(Marker());
    // The root adds 1 to x and flips z, so the stored local position is (-1.8, 1.9, -6).
    EXPECT_THAT(Marker()->GetTransform()->Position(), IsAt(1 - 1.8, 1.9, 6));
    EXPECT_EQ(Marker()->MarkerId(), Device(1)->SceneObjects.front()->id);
    EXPECT_EQ(Marker()->LinkedTaskId(), Device(1)->Id);
    EXPECT_EQ(Marker()->GetNode()->Name(), "Marker_" + Marker()->MarkerId());

    // Another device's, then one whose stored transform is no matrix.
    Show(3);
    EXPECT_THAT(Marker()->GetTransform()->Position(), IsAt(1 + 1.8, 1, 5));
    // One value short, the stored transform counts as no position at all.
    Device(1)->SceneObjects.front()->transform->data.pop_back();
    Show(1);
    EXPECT_FALSE(Marker());
    EXPECT_TRUE(log.Contains("has no position — ready for placement"));
}

TEST_F(SensorMarkers, APlacementIsShownAsStoredOnlyOnceTheBackendHasIt)
{
    Show(2);
    // Holding the request keeps the manager between confirming and storing.
    const int hold = sandbox.AddFault({.operation = "SetDevicePosition", .hold = true});
    PlaceBelowTheCamera();
    ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
    EXPECT_TRUE(manager->IsWriting());
    EXPECT_EQ(manager->CurrentMode(), Mode::Placing);

    // While it is written, the marker stays put and nothing more is sent.
    provider->SetPlanes({{{{0, 0.5F, 0}, {}}, {20, 20}}});
    // Both calls must do nothing during a write: a second request would show in the count below,
    // and a cancel would take the marker away.
    manager->ConfirmPlacement();
    manager->CancelCurrentOperation();
    Frames(3);
    // A marker still following the surface would have risen to y = 0.5 with the plane.
    EXPECT_THAT(Marker()->GetTransform()->Position(), IsAt(0, 0, 0));
    EXPECT_EQ(Raised(manager->OnSensorPlaced), 0);

    sandbox.Release(hold);
    ASSERT_TRUE(WaitUntil([&] { return !manager->IsWriting(); }));
    EXPECT_EQ(sandbox.Requests("SetDevicePosition").size(), 1u);
    // Relative to the root at x = 1, not to the world.
    EXPECT_THAT(SentPosition("SetDevicePosition"), IsAt(-1, 0, 0));
    EXPECT_EQ(Raised(manager->OnSensorPlaced), 1);
    EXPECT_EQ(manager->CurrentMode(), Mode::Idle);
    EXPECT_TRUE(Device(2)->HasPosition());
    // Once stored, the marker carries the id of the device's scene object, which a later move
    // sends.
    EXPECT_EQ(Marker()->MarkerId(), Device(2)->SceneObjects.front()->id);
    EXPECT_EQ(Data().SelectedSensorDevice, Device(2));
}

TEST_F(SensorMarkers, AMoveAndARemovalAreWrittenForTheStoredPosition)
{
    Show(1);
    const QString stored = Device(1)->SceneObjects.front()->id;
    Marker()->Select();
    manager->StartRepositionMode();
    Frames(2);
    manager->ConfirmReposition();
    ASSERT_TRUE(WaitUntil([&] { return Raised(manager->OnSensorRepositioned) == 1; }));
    EXPECT_THAT(SentPosition("UpdateDevicePosition"), IsAt(-1, 0, 0));
    EXPECT_EQ(sandbox.Requests("UpdateDevicePosition").back().Variable("sceneObjectID"), stored);
    // A finished move drops the selection, so the marker is selected again before it is deleted.
    EXPECT_FALSE(manager->HasSelectedMarker());

    Marker()->Select();
    manager->DeleteMarker();
    ASSERT_TRUE(WaitUntil([&] { return Raised(manager->OnSensorDeleted) == 1; }));
    EXPECT_FALSE(Marker());
    EXPECT_FALSE(Device(1)->HasPosition());
    EXPECT_EQ(sandbox.Requests("UnsetDevicePosition").size(), 1u);
}

TEST_F(SensorMarkers, AFailedWriteLeavesWhatIsStoredOnScreen)
{
    sandbox.AddFault({.operation = "SetDevicePosition", .error = "No"});
    Show(2);
    PlaceBelowTheCamera();
    // A failure raises no event, so the test waits for the mode to go back to idle.
    ASSERT_TRUE(WaitUntil([&] { return manager->CurrentMode() == Mode::Idle; }));
    EXPECT_FALSE(Marker());
    EXPECT_FALSE(Device(2)->HasPosition());
    EXPECT_TRUE(log.Contains("Not shown: Request Error: The sensor's position could not be saved."));

    sandbox.AddFault({.operation = "UpdateDevicePosition", .error = "No"});
    Show(1);
    Marker()->Select();
    manager->StartRepositionMode();
    Frames(2);
    manager->ConfirmReposition();
    ASSERT_TRUE(WaitUntil([&] { return manager->CurrentMode() == Mode::Idle; }));
    // Back at the stored position, though the marker had been moved below the camera.
    EXPECT_THAT(Marker()->GetTransform()->Position(), IsAt(1 - 1.8, 1.9, 6));
    EXPECT_TRUE(log.Contains("Not shown: Request Error: The sensor's position could not be updated."));

    sandbox.AddFault({.operation = "UnsetDevicePosition", .drop = true});
    Marker()->Select();
    manager->DeleteMarker();
    ASSERT_TRUE(WaitUntil([&] { return !manager->IsWriting(); }));
    EXPECT_TRUE(Marker());
    // A failed removal keeps the selection, unlike a finished move.
    EXPECT_TRUE(manager->HasSelectedMarker());
    EXPECT_TRUE(Device(1)->HasPosition());
    EXPECT_TRUE(log.Contains("Not shown: Request Error: The sensor's position could not be removed."));
    for (const auto* event : {&manager->OnSensorPlaced, &manager->OnSensorRepositioned, &manager->OnSensorDeleted})
        EXPECT_EQ(Raised(*event), 0);
}

TEST_F(SensorMarkers, WhatIsRefusedSendsNothing)
{
    manager->StartPlacementMode();
    EXPECT_TRUE(log.Contains("Cannot start placement: No anchor tracked"));

    Show(2);
    // Without planes the raycast hits nothing: the marker exists but stays hidden, and confirming
    // leaves the mode as it was.
    provider->SetPlanes({});
    manager->StartPlacementMode();
    Frames(2);
    EXPECT_FALSE(Marker()->GetNode()->IsActive());
    manager->ConfirmPlacement();
    EXPECT_TRUE(log.Contains("Cannot confirm: No valid surface"));
    EXPECT_EQ(manager->CurrentMode(), Mode::Placing);
    manager->CancelCurrentOperation();
    EXPECT_FALSE(Marker());

    // A position whose id is not known yet shows, and one that is gone leaves the sensor to be placed.
    provider->SetPlanes({{{}, {20, 20}}});
    SensorMarkerService::UpdateLocalDevicePosition(Device(2), MainHall, {}, {});
    Show(2);
    Device(2)->SceneObjects.clear();
    Show(2);
    manager->StartPlacementMode();
    manager->CancelPlacement();
    EXPECT_TRUE(sandbox.Requests("SetDevicePosition").empty());
}

TEST_F(SensorMarkers, LeavingDuringAWriteIsHarmless)
{
    for (const bool rootIsLost : {false, true}) {
        // The rounds delete different devices' positions, since the first one's is gone by the
        // second round.
        Show(rootIsLost ? 3 : 1);
        Marker()->Select();
        const int hold = sandbox.AddFault({.operation = "UnsetDevicePosition", .hold = true});
        manager->DeleteMarker();
        ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
        if (rootIsLost) {
            root->Destroy();
        } else {
            manager->ClearSpawnedMarkers();
            // Leaving ends the writing state at once, though the request is still held.
            EXPECT_FALSE(manager->IsWriting());
        }
        sandbox.Release(hold);
        // The local device is updated in both cases, even with no marker left to show it.
        ASSERT_TRUE(WaitUntil([&] { return !Device(rootIsLost ? 3 : 1)->HasPosition(); }));
        Frames();
    }
    // A section that was left hears no more of its write; one whose root went still hears the outcome.
    EXPECT_EQ(Raised(manager->OnSensorDeleted), 1);

    // And when the scene goes.
    root = Node::Root()->CreateChild<Engine::Transform>("Root");
    Show(2);
    sandbox.AddFault({.operation = "SetDevicePosition", .hold = true});
    PlaceBelowTheCamera();
    ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
    // The write outlives its manager: the outcome must still reach the device without touching the
    // destroyed component.
    manager->GetNode()->Destroy();
    sandbox.Release();
    ASSERT_TRUE(WaitUntil([&] { return Device(2)->HasPosition(); }));
}

TEST_F(SensorMarkers, TheWorkflowWaitsForTheTrackingToSettleAndOffersWhatTheSensorNeeds)
{
    using Shown = std::vector<bool>;
    Data().IsWorkerViewMode = true; // without the operations sheet
    Data().SelectedProjectId = Greenhouse;
    EnterSectionWith(1);
    EXPECT_TRUE(workflow->IsInsideSection());
    // Nothing shows after 0.4 s, but a marker does after 0.55 s; further down 0.5 s is enough, so
    // the delay lies between 0.4 and 0.5 s.
    Advance(0.4);
    EXPECT_FALSE(Marker());
    Advance(0.15);
    ASSERT_TRUE(Marker());
    // A placed sensor offers no button until its marker is selected; then move and delete appear.
    EXPECT_EQ(ShownButtons(), (Shown{false, false, false, false}));
    EXPECT_EQ(workflow->property("sensorStatusText").toString(), "Placed");
    Marker()->Select();
    EXPECT_EQ(ShownButtons(), (Shown{false, false, true, true}));

    // One without a position is placed at once.
    EnterSectionWith(2);
    Advance(0.5);
    EXPECT_EQ(manager->CurrentMode(), Mode::Placing);
    // Only confirm shows: placement began by itself, so the place button is not needed.
    EXPECT_EQ(ShownButtons(), (Shown{false, true, false, false}));
    EXPECT_EQ(workflow->property("sensorStatusText").toString(), "Not Placed");
    workflow->confirmButton->Click();
    ASSERT_TRUE(WaitUntil([&] { return manager->CurrentMode() == Mode::Idle; }));
    EXPECT_TRUE(log.Contains("Not shown: Sensor Placed: Position saved successfully"));
    EXPECT_EQ(workflow->property("sensorStatusText").toString(), "Placed");
}
