/*
 * Exercises the model viewer as a user meets it: selecting elements, hiding groups, switching
 * layers and markers, moving the camera, and leaving while something still loads. Actions mostly
 * go through the screen, while the outcome is read from the scene's nodes, the log, the toasts and
 * the sandboxed backend. A fault or a hold has to be in place before the action that sends its
 * request. The two parameterised suites hold one request back, leave the viewer, and then check
 * that nothing of it turns up later.
 */
#include "journeys/viewer/ViewerJourney.h"

#include "backend/markers/SensorMarkerService.h"

#include "engine/scene3d/drawing/Renderer.h"
#include "journeys/support/Screen.h"
#include "support/Near.h"

#include <boost/json/value.hpp>

using namespace Testing;
using namespace Tillora;

TEST_F(ViewerJourney, ReadsAWallHidesATypeGroupAndSwitchesALayer)
{
    OpenViewer();
    SeeNo("Menu");

    TapAt(PointAt(AnnexWall));
    See("Wall");
    Tap("Details");
    See("Annex south wall");
    See("Wall Common");
    See("F30");
    Tap("Close");

    Switch("Types", {"Glazing"});
    // The reference is kept for the whole test, so the later checks look at this very element
    // while groups and layers change around it.
    const auto& pane = Element("North gable");
    EXPECT_TRUE(pane.GetNode()->IsActive());
    Tap("Tree");
    Tap("Collapse all");
    Tap("Expand Groups");
    Tap("Hide Glazing");
    See("Show Glazing");
    EXPECT_FALSE(pane.GetNode()->IsActive());
    // The wall is not glazing and has to stay on, so hiding the group has not reached beyond its
    // members.
    EXPECT_TRUE(Element("Annex south wall").GetNode()->IsActive());
    Press(Qt::Key_Escape);

    // Switched layers hang under a "Layers" node below the asset. It is there while a layer is on
    // and gone once the last one is off.
    const auto* asset = Viewer().modelRoot->FindChild("Model")->FindChild("Asset");
    Switch("Layers", {"Irrigation"});
    ASSERT_TRUE(asset->FindChild("Layers"));
    EXPECT_FALSE(Engine::ActiveRenderersIn(*asset->FindChild("Layers")).empty());
    // Bringing in a layer must not reopen a group that the user has hidden.
    EXPECT_FALSE(pane.GetNode()->IsActive());
    Switch("Layers", {"Irrigation"});
    EXPECT_FALSE(asset->FindChild("Layers"));

    LeaveViewer();
    // Any error told along the way would still be waiting here.
    EXPECT_TRUE(TakeToasts().isEmpty());
}

TEST_F(ViewerJourney, AfterHideAllAnOpenedEyeDrawsWhatItNames)
{
    OpenTreeWithGlazing();
    Tap("Expand all");
    Tap("Hide all");
    // An assertion, because the checks below prove nothing if the tank was drawn all along.
    ASSERT_FALSE(Drawn("Water tank"));

    // The storey, with all that it holds.
    Tap("Show BuildingStorey");
    See("Hide BuildingStorey");
    // `Drawn` also fails when a node above the element is hidden, so showing the storey has to
    // open what it hangs from as well.
    EXPECT_TRUE(Drawn("Water tank"));
    EXPECT_TRUE(Drawn("Annex south wall"));
    Tap("Hide BuildingStorey");
    EXPECT_FALSE(Drawn("Water tank"));

    // One element, and nothing beside it.
    ScrollTo("Show Tank");
    Tap("Show Tank");
    See("Hide Tank");
    EXPECT_TRUE(Drawn("Water tank"));
    // The tank's ancestors had to be opened for it, and that must not bring its neighbours back
    // with them.
    EXPECT_FALSE(Drawn("Extractor fan"));
    EXPECT_FALSE(Drawn("Annex south wall"));

    // A type group.
    ScrollTo("Show Glazing");
    Tap("Show Glazing");
    See("Hide Glazing");
    // The gable is drawn through its type group, while the fan, which was not asked for, stays
    // hidden.
    EXPECT_TRUE(Drawn("North gable"));
    EXPECT_FALSE(Drawn("Extractor fan"));
    Screenshot("viewer-tree-after-hide-all");

    Tap("Show all");
    EXPECT_TRUE(Drawn("Extractor fan"));
    EXPECT_TRUE(TakeToasts().isEmpty());
}

TEST_F(ViewerJourney, ATypeGroupSwitchedOffAndOnAgainSaysWhetherItsElementsAreDrawn)
{
    OpenTreeWithGlazing();
    Tap("Expand Groups");
    Tap("Hide Glazing");
    See("Show Glazing");
    // The starting point of the test: the group is switched on, yet its element is hidden.
    ASSERT_FALSE(Drawn("North gable"));
    Press(Qt::Key_Escape);

    // The first switch turns the group off and the second turns it on again.
    Switch("Types", {"Glazing"});
    Switch("Types", {"Glazing"});
    Tap("Tree");
    Tap("Expand Groups");
    // The row and the scene must agree: the pane is still hidden, so the row has to offer to show
    // it.
    See("Show Glazing");
    EXPECT_FALSE(Drawn("North gable"));
    Tap("Show Glazing");
    See("Hide Glazing");
    EXPECT_TRUE(Drawn("North gable"));
}

TEST_F(ViewerJourney, ASensorLandsOnItsBenchAndNotOnAMirrorImage)
{
    OpenViewer();
    Switch("Sensors", {"Bench 3 Soil Probe"}); // stored at (1.8, 1, -5)

    const QVector3D marker = Transform::Of(Viewer().modelRoot->FindChild("Bench 3 Soil Probe"))->Position();
    QStringList below;
    for (const auto* bench : IfcModelMapper::FindByType(Viewer().modelRoot, "IfcFurniture")) {
        // `value()` throws for a bench that has nothing to draw, which ends the test instead of
        // skipping the bench.
        const Bounds bounds = Engine::RendererBoundsOf(*bench->GetNode()).value();
        // Casts a ray straight down from the marker and notes each bench whose box it meets.
        if (bounds.Entry({marker, -Engine::Axis::Up}))
            below << bench->OriginalName;
    }
    // Comparing the whole list catches a marker above no bench as well as one above a wrong bench.
    EXPECT_EQ(below, QStringList{"Bench 3 table"});
}

TEST_F(ViewerJourney, AMarkerShowsWhileItsRowIsOnAndEachKindKeepsItsGroupInTheTree)
{
    OpenViewer();
    Tap("Sensors");
    See("Bench 3 Soil Probe");
    EXPECT_FALSE(Sees("Climate South")) << "it has no stored position";
    Tap("Close");
    SeeNo("Close");

    // Looks the marker up anew on each call, since switching its row off removes the node and a
    // kept pointer would be left dangling.
    const auto marker = [] { return Transform::Of(Viewer().modelRoot->FindChild("Climate North")); };
    // Names of the groups at the top level of the tree. Rows further down and rows that are no
    // groups are passed over.
    const auto groups = [] {
        QStringList names;
        for (const auto& row : Viewer().HierarchyPanel()->VisibleRows())
            if (row->isGroup && row->depth == 0)
                names << row->Name();
        return names;
    };
    Switch("Sensors", {"Climate North"});
    ASSERT_TRUE(marker());
    // A copy of the position, because it has to outlast the marker that is removed below.
    const QVector3D stored = marker()->LocalPosition();
    Switch("Tasks", {"Aphids on bench 2"});
    EXPECT_TRUE(Viewer().modelRoot->FindChild("Aphids on bench 2"));
    EXPECT_TRUE(groups().contains("Sensors") && groups().contains("Tasks")) << groups().join(", ").toStdString();

    Switch("Sensors", {"Climate North"});
    EXPECT_FALSE(marker());
    // With its last marker gone the sensors' group leaves the tree, while the tasks' group is
    // untouched.
    EXPECT_FALSE(groups().contains("Sensors"));
    EXPECT_TRUE(groups().contains("Tasks"));

    Switch("Sensors", {"Climate North"});
    ASSERT_TRUE(marker());
    // The marker made the second time stands exactly where the first one did.
    EXPECT_EQ(marker()->LocalPosition(), stored);
}

TEST_F(ViewerJourney, AFindingsMarkerOffersOnlyWhatCanBeDoneWithIt)
{
    OpenViewer();
    Switch("Tasks", {"Aphids on bench 2"});
    Tap("Tree");
    Tap("Expand Tasks");
    Tap("Aphids on bench 2");
    // The selection is compared with the marker's own node, so selecting another row of the tree
    // would not end the wait.
    WaitUntil("the finding's selection", [] {
        return Viewer().HierarchyPanel()->SelectedNode() == Viewer().modelRoot->FindChild("Aphids on bench 2");
    });
    See("Hide");
    SeeNo("Details");
    Screenshot("viewer-finding-selected");
    Press(Qt::Key_Escape);

    // After the finding, a wall still offers its details: they were withheld for the finding and
    // not lost for good.
    TapAt(PointAt(AnnexWall));
    Tap("Details");
    See("Annex south wall");
}

TEST_F(ViewerJourney, TheSensorsStandWhereTheBackendHasThemSinceAnEarlierLoad)
{
    OpenFacility();
    // Visiting the placement page makes the app load the sensors' places before they change, so
    // the viewer could later show stale ones.
    Tap("Main Hall");
    Tap("Sensor Placement");
    See("Placed");
    Tap("Back");
    See("Delete facility");

    // Meanwhile a colleague removes Climate North's place and moves the probe to the next bench.
    const QVector3D nextBench(1.8F, 1, -1);
    // Finds the id of the scene object that belongs to a device, by its "sourceID", in the
    // backend's present state. Objects without that field, or with one that is no string, are
    // passed over, and an unplaced device gives an empty string.
    const auto placeOf = [this](const QString& device) {
        // A named copy keeps the tree alive while the loop holds references into it.
        const Engine::Json::Value state = sandbox.State();
        for (const auto& object : state["sceneObjects"].Tree().as_array()) {
            const auto& fields = object.as_object();
            const auto* source = fields.if_contains("sourceID");
            if (source && source->is_string() && source->as_string() == device.toStdString())
                return QString::fromUtf8(fields.at("id").as_string().c_str());
        }
        return QString();
    };
    const QString climateNorth = Sandbox::SeedId(6, 1);
    const QString probe = Sandbox::SeedId(6, 3);
    const auto removed =
        SensorMarkerService::UnsetDevicePositionAsync(climateNorth, greenhouseId, placeOf(climateNorth));
    const auto moved =
        SensorMarkerService::UpdateDevicePositionAsync(probe, greenhouseId, placeOf(probe), nextBench, {});
    // Both calls run side by side, and their results may be read only once they are done.
    WaitUntil("the colleague's changes", [&] { return removed.IsDone() && moved.IsDone(); });
    ASSERT_TRUE(removed.Result() && moved.Result());

    WaitUntil("the anchors' pictures", [] { return Find<TrackingImagesManager>()->AreAllDownloadsFinished(); });
    Tap("Show model of Main Hall");
    WaitForScene(SceneName::ModelViewScene);
    WaitUntil("the sensors", [this] { return log.Contains("Populated sensors panel"); });
    WaitUntilLoaded();
    Tap("Sensors");
    See("Bench 3 Soil Probe");
    EXPECT_FALSE(Sees("Climate North")) << "its place was removed";
    Tap("Bench 3 Soil Probe");
    Tap("Close");
    SeeNo("Close");
    const auto* marker = Transform::Of(Viewer().modelRoot->FindChild("Bench 3 Soil Probe"));
    ASSERT_TRUE(marker);
    // The old place, (1.8, 1, -5), would be 4 away from the new one, far outside the tolerance.
    EXPECT_LT(marker->LocalPosition().distanceToPoint(nextBench), 0.01F);
}

TEST_F(ViewerJourney, MouseAndSheetsMoveTheCamera)
{
    OpenViewer();
    // `pivot` is a reference and follows the camera, while `first` and `framed` are copies from
    // before any movement.
    const auto& pivot = *Viewer().cameraPivot;
    const QQuaternion first = pivot.Rotation();
    const float framed = Viewer().CurrentDistance();

    Drag({200, 200}, {300, 200});
    // The matcher serves as a plain condition here: the wait ends as soon as the rotation no
    // longer matches the first one.
    WaitUntil("an orbit", [&] { return !testing::Value(pivot.Rotation(), TurnsLike(first)); });
    Wheel({200, 400}, 2);
    WaitUntil("a zoom", [&] { return Viewer().CurrentDistance() < framed; });
    Tap("Reset view");
    EXPECT_THAT(pivot.Rotation(), TurnsLike(first));
    // The reset restores the framing distance exactly, not just approximately.
    EXPECT_EQ(Viewer().CurrentDistance(), framed);

    Tap("Speed");
    Tap("Zoom speed");
    EXPECT_NEAR(Viewer().zoomSpeed, 7.5, 0.3);
    Drag({200, 100}, {200, 300}); // a swipe down
    SeeNo("Navigation speed");

    // Picture 1 hangs at (0, 1.5, -9.9), facing +Z: the camera ends two metres in front of it.
    Viewer().ZoomToAnchor(Testing::Sandbox::SeedId(5, 1));
    // The camera travels to the picture, so its position is read only after the distance has
    // settled.
    WaitUntil("the move", [] { return Viewer().CurrentDistance() == 2; });
    // The position is converted into the model's own space, where the picture's place is given:
    // -9.9 + 2 is about the z expected here.
    EXPECT_THAT(Viewer().modelRoot->InverseTransformPoint(Viewer().modelCamera->GetTransform()->Position()),
                IsAt(0, 1.5F, -7.895F));
}

TEST_F(ViewerJourney, TheCameraKeysRestWhileAPanelIsOverTheView)
{
    OpenViewer();
    const auto& pivot = *Viewer().cameraPivot;
    // Position, rotation and distance are copied into one tuple, so a single comparison notices a
    // move, a turn or a zoom.
    const auto camera = [&] { return std::tuple(pivot.Position(), pivot.Rotation(), Viewer().CurrentDistance()); };
    const auto still = camera();
    // Tries several camera keys, each held over a few frames, since a key that moves the camera by
    // frame might show nothing after a tap.
    const auto tryTheKeys = [this] {
        for (const auto key : {Qt::Key_W, Qt::Key_D, Qt::Key_Q, Qt::Key_Minus, Qt::Key_X})
            HoldKey(key);
    };

    Tap("Speed");
    See("Navigation speed");
    Tap("Zoom speed"); // a control of the sheet has the focus
    tryTheKeys();
    EXPECT_EQ(camera(), still);
    Tap("Close");
    SeeNo("Navigation speed");

    // The tree is tried as well as the sheet, as each panel takes the focus in its own way.
    Tap("Tree");
    Tap("Collapse all");
    tryTheKeys();
    EXPECT_EQ(camera(), still);
    Press(Qt::Key_Escape);
    SeeNo("Collapse all");

    TapAt(PointAt(AnnexWall));
    Tap("Details");
    See("Annex south wall");
    tryTheKeys();
    EXPECT_EQ(camera(), still);
    Tap("Close");
    SeeNo("F30");

    // The counterpart to the checks above: with the view free, the keys do move the camera, so the
    // earlier stillness was not due to keys that do nothing.
    HoldKey(Qt::Key_W);
    EXPECT_NE(pivot.Position(), std::get<0>(still));
    HoldKey(Qt::Key_Q);
    EXPECT_GT(Viewer().CurrentDistance(), std::get<2>(still));
}

TEST_F(ViewerJourney, AModelThatFailsToLoadIsAnError)
{
    sandbox.AddFault({.path = "/storage/seed/greenhouse.glb", .status = 404});
    // Waits for the scene alone. `OpenViewer` would go on to wait for the log lines of the marker
    // panels.
    EnterViewer();

    EXPECT_EQ(SeeToast("Request Error"), "Error initializing Model Viewer: The model could not be loaded.");
    WaitUntilLoaded();
    See("The model could not be loaded.");
    EXPECT_FALSE(Sees("Tree"));
    Screenshots("viewer-failed");
    // A failed viewer must still let the user out to the dashboard.
    LeaveViewer();
}

TEST_F(ViewerJourney, ATreeThatCouldNotBeLoadedIsToldAndTheModelKeepsItsRawNames)
{
    sandbox.AddFault({.operation = "BimTree", .error = "No tree"});
    OpenViewer();
    EXPECT_EQ(SeeToast("Request Error"), "The building's elements could not be loaded.");

    TapAt(PointAt(AnnexWall));
    See("Hide");
    // Without the tree there is no readable name to show, so the node keeps the id from the
    // model's file.
    EXPECT_EQ(Viewer().HierarchyPanel()->SelectedNode()->Name().size(), 22); // an IFC global id
    SeeNo("Details");
    // `SeeToast` has dealt with the one expected message, and the tap on the wall must not add
    // another.
    EXPECT_TRUE(TakeToasts().isEmpty());
}

TEST_F(ViewerJourney, FailedDetailsAndLayersAreReported)
{
    OpenViewer();
    // Added once the viewer is open, so the failure meets the request that the tap on "Details"
    // sends.
    sandbox.AddFault({.operation = "BimElement", .error = "Element is gone"});
    TapAt(PointAt(AnnexWall));
    Tap("Details");
    EXPECT_TRUE(SeeToast("Element Details").contains("Element is gone"));
    WaitUntilLoaded();
    EXPECT_FALSE(Sees("Identity"));

    sandbox.AddFault({.path = "/storage/seed/irrigation.glb", .status = 500});
    Switch("Layers", {"Irrigation"});
    EXPECT_EQ(SeeToast("Request Error"), "The layer could not be loaded.");
}

/// The parameter names what is still on its way when the user leaves.
class LeavingEarly : public ViewerJourney, public testing::WithParamInterface<const char*> {};

TEST_P(LeavingEarly, IsHarmless)
{
    const QString pending = GetParam();
    // A leading slash tells a file's path from the name of an operation, as in
    // "/storage/seed/greenhouse.glb" against "BimTree".
    const bool isFile = pending.startsWith('/');
    OpenFacility();
    sandbox.AddFault({.operation = isFile ? "" : pending, .path = isFile ? pending : "", .hold = true});
    Tap("Show model of Main Hall");
    // The layer's file is requested only when its row is switched on, while the other cases come
    // with opening the viewer.
    if (pending.contains("irrigation")) {
        Tap("Layers");
        Tap("Irrigation");
    }
    // Leaving before the request is held would not test anything pending.
    WaitUntil("the request", [this] { return sandbox.HeldCount() == 1; });

    Viewer().GoBack(); // a layer's loading overlay covers the button
    WaitUntil("the viewer's end", [] { return !Find<ModelViewerController>(); });
    WaitUntilLoaded();
    // The answer is let go only after the controller has gone, which is the moment a late callback
    // could reach something destroyed.
    sandbox.Release();

    Tap("Tomato Greenhouse");
    // A second visit has to load fully, so the abandoned one has left nothing that blocks it.
    Tap("Show model of Main Hall");
    See("Tree");
    WaitUntilLoaded();
    EXPECT_TRUE(TakeToasts().isEmpty());
    // Looks for 3D nodes directly under the root, where a model that arrived after the viewer's
    // end would show up.
    EXPECT_TRUE(std::ranges::none_of(Node::Root()->Children(), Transform::Of)) << "a late model was left behind";
}

// Two files and two operations, so leaving is tried at different stages of the loading.
INSTANTIATE_TEST_SUITE_P(Viewer, LeavingEarly,
                         testing::Values("/storage/seed/greenhouse.glb", "BimTree", "RetrieveSceneObjects",
                                         "/storage/seed/irrigation.glb"));

// One way of leaving: what is held back, and how the user goes.
struct Leaving {
    const char* pending; ///< an operation, or a path
    Qt::Key key;         ///< Qt::Key_unknown for a tap on Back
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.pending << (leaving.key == Qt::Key_unknown ? ", Back" : ", a key");
}

/// The user leaves as soon as the viewer opens, while it still waits for the model or the BIM tree, or as soon as a
/// layer is switched on, while its file still comes.
class LeavingAtOnce : public ViewerJourney, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingAtOnce, CallsOffWhatIsPendingAndNothingComesLater)
{
    const QString pending = GetParam().pending;
    const bool isFile = pending.startsWith('/');
    const bool isLayer = pending.contains("irrigation");
    // A layer can be switched on only in a viewer that has finished loading, so in this case the
    // hold comes after the opening.
    if (isLayer)
        OpenViewer();
    sandbox.AddFault({.operation = isFile ? "" : pending, .path = isFile ? pending : "", .hold = true});
    if (isLayer) {
        Tap("Layers");
        Tap("Irrigation");
    } else {
        EnterViewer();
    }
    WaitUntil("the request", [this] { return sandbox.HeldCount() == 1; });
    if (isFile)
        Snapshot(isLayer ? "viewer-layer-loading" : "viewer-loading");

    if (GetParam().key == Qt::Key_unknown)
        TapAt(Screen::PointOf(See("Back")).value()); // `Tap` would wait for the loading overlay to go
    else
        Press(GetParam().key);
    WaitForScene(SceneName::OrganizationScene);
    WaitUntilLoaded();
    // Leaving has to cancel the request itself, not merely ignore its answer: the backend sees the
    // connection given up.
    WaitUntil("the app to hang up", [this] { return sandbox.AbandonedCount() == 1; });
    // Zero means that no held request was left to answer.
    EXPECT_EQ(sandbox.Release(), 0);
    See("Menu");

    Tap("Tomato Greenhouse");
    See("Show model of Main Hall");
    EXPECT_TRUE(TakeToasts().isEmpty());
    // The viewer had loaded fully only in the layer cases, so these two lines are expected there
    // and must be absent when the model or the tree was still pending.
    EXPECT_EQ(log.Contains("IFC mapping complete"), isLayer);
    EXPECT_EQ(log.Contains("Populated sensors panel"), isLayer);
    // Absent in each case, as even the layer cases leave before the file arrives.
    EXPECT_FALSE(log.Contains("Backend layer spawned"));
    EXPECT_TRUE(std::ranges::none_of(Node::Root()->Children(), Transform::Of)) << "a late model was left behind";
}

// The model and the layer are left both by Back and by Escape, the tree by Escape alone.
INSTANTIATE_TEST_SUITE_P(Viewer, LeavingAtOnce,
                         testing::Values(Leaving{"/storage/seed/greenhouse.glb", Qt::Key_unknown},
                                         Leaving{"/storage/seed/greenhouse.glb", Qt::Key_Escape},
                                         Leaving{"BimTree", Qt::Key_Escape},
                                         Leaving{"/storage/seed/irrigation.glb", Qt::Key_unknown},
                                         Leaving{"/storage/seed/irrigation.glb", Qt::Key_Escape}));

TEST_F(ViewerJourney, TheDemoLoadsATypedAddressWithItsPicturesAndLayer)
{
    OpenDeveloperPage("Model viewer demo");
    // A valid tree without any elements, which is why the mapping below reports 0 matches.
    Fill("BIM tree (JSON, optional)", R"({"roots": []})");
    Tap("Load");
    See("Tree");
    EXPECT_EQ(Viewer().AnchorTransforms().size(), 7U);
    EXPECT_TRUE(log.Contains("[IfcDemoTest] IFC mapping: 0 elements matched"));

    Switch("Layers", {"Shade cloth"});
    Screenshots("viewer-demo");
    Tap("Change the model");
    Screenshots("viewer-demo-form");
    Tap("Add a marker anchor");
    // One more than the seven that came with the demo.
    WaitUntil("the marker", [] { return Viewer().AnchorTransforms().size() == 8; });
    Tap("Back");
    // Back leads to the developer gallery, from which this viewer was opened, and not to a
    // facility.
    See("Gallery: controls");
}
