/*
 * Checks the parts that put inspection markers into a scene, mostly on their own. The spawner
 * turns records into nodes below a root, the loader feeds it fetched results, the store writes
 * records to a file, the interactable carries selection and the tap area, the input handler sorts
 * taps into markers and empty space, and the placement indicator follows the surface. Scene,
 * camera, raycaster and log come from InspectionScene. Events append to the shared list heard, so
 * its order and length show which were raised and how often.
 */
#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"
#include "engine/json/Json.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/physics/Collider.h"
#include "features/ar/indicators/OffScreenIndicatorManager.h"
#include "features/ar/inspection/InspectionScene.h"
#include "features/ar/inspection/markers/InspectionInputHandler.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerLoader.h"
#include "features/ar/inspection/markers/InspectionMarkerSpawner.h"
#include "features/ar/inspection/markers/InspectionMarkerStorage.h"
#include "features/ar/inspection/markers/InspectionPlacementIndicator.h"
#include "placement/markers/Billboards.h"
#include "placement/markers/ExcludeFromBounds.h"
#include "toolkit/feedback/LoadState.h"

#include <QFile>

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Tillora {
namespace {

using Shape = Primitive::Shape;

struct MarkerParts : InspectionScene {
    // The default scale mirrors z, so a local position of (0, 0.5, 1) below this root lies at (0,
    // 0.5, -1) in the world. Pass (1, 1, 1) for a root that does not mirror.
    Transform* Root(const QVector3D& scale = {1, 1, -1}) const
    {
        auto* root = scene->CreateChild<Transform>("Root");
        root->SetLocalScale(scale);
        return root;
    }

    // Two calls give two different marker ids, so keep the record to address its marker later.
    // Without a task id, linkedTaskId stays as the constructor leaves it.
    static InspectionMarkerData Record(const QVector3D& position, const QString& taskId = {})
    {
        InspectionMarkerData record("picture", "Main Hall", position, QQuaternion());
        if (!taskId.isEmpty())
            record.linkedTaskId = taskId;
        return record;
    }

    /// An inactive template, as a scene declares one.
    Transform* Template() const
    {
        auto* made = scene->CreateChild<Transform>("Template");
        made->SetActive(false);
        return made;
    }

    QStringList heard;
};

TEST_F(MarkerParts, AMarkerStandsAtItsPoseBelowAMirroredRoot)
{
    auto* root = Root();
    InspectionMarkerSpawner spawner(nullptr, nullptr);
    const auto record = Record({0, 0.5F, 1});
    auto* marker = spawner.SpawnMarkerVisualAndGetInteractable(&record, root, "Leak", "By the door");

    auto* object = marker->GetTransform();
    EXPECT_THAT(object->Position(), IsAt(0, 0.5, -1));
    EXPECT_EQ(object->Parent(), root);
    EXPECT_EQ(object->Name(), "Marker_" + record.markerId);
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(record.markerId.size(), 36);
    // The root's z scale of -1 carries over to its children, so the marker's own z scale has to be
    // negative for the product to come out at +0.05.
    EXPECT_THAT(object->LossyScale(), IsAt(0.05, 0.05, 0.05)) << "not mirrored by its root";
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->Color(), QColor(Qt::red));
    EXPECT_EQ(marker->TaskTitle(), "Leak");
    EXPECT_EQ(marker->TaskDescription(), "By the door");
    EXPECT_FALSE(spawner.SpawnMarkerVisualAndGetInteractable(&record, nullptr));
    EXPECT_FALSE(spawner.SpawnMarkerVisualAndGetInteractable(nullptr, root));
    // The two refused calls, one without a root and one without a record, must not leave an entry
    // behind.
    EXPECT_EQ(spawner.SpawnedMarkers().size(), 1u);
}

TEST_F(MarkerParts, ATemplatesCopyKeepsItsScaleAndGetsItsLabel)
{
    auto* look = Template();
    look->SetLocalScale({2, 2, 2});
    auto* caption = look->CreateChild<Transform>("Caption");
    // A search that looks at active nodes alone would pass this child by, yet the title still has
    // to reach its label.
    caption->SetActive(false);
    auto* label = caption->AddComponent<BillboardLabel>();
    // The copy's reference has to point at the copied TextLabel. If it still pointed at this one,
    // a marker's title would be written into the template and show up in later copies.
    label->label = caption->AddComponent<TextLabel>();
    InspectionMarkerSpawner spawner(look, nullptr);

    const auto record = Record({1, 0, 0});
    auto* marker = spawner.SpawnMarkerVisualAndGetInteractable(&record, Root({1, 1, 1}), "Leaking valve");
    // Without a template the marker is sized 0.05, as the test above shows. A template brings its
    // own size, and its copy is switched on although the template is inactive.
    EXPECT_THAT(marker->GetTransform()->LocalScale(), IsAt(2, 2, 2));
    EXPECT_TRUE(marker->GetTransform()->IsActive());
    const auto* copied = marker->GetComponentInChildren<BillboardLabel>();
    EXPECT_EQ(copied->GetText(), "Leaking valve");
    EXPECT_TRUE(copied->label->GetNode()->IsChildOf(marker->GetNode())) << "the copy's own label";
    EXPECT_FALSE(look->GetComponent<InspectionMarkerInteractable>()) << "the template is left as it was";
}

TEST_F(MarkerParts, MarkersAreFoundByEitherIdAndRenamedOrLinked)
{
    auto* root = Root();
    auto* indicators = Spawn<OffScreenIndicatorManager>();
    InspectionMarkerSpawner spawner(nullptr, indicators);
    // Marker id and task id differ here, so that a lookup shows which of the two it matched.
    auto first = Record({}, "41");
    first.markerId = "77";
    spawner.SpawnMarkerVisual(&first, root);
    const auto second = Record({1, 0, 0});
    spawner.SpawnMarkerVisual(&second, root);

    EXPECT_TRUE(spawner.IsMarkerAlreadySpawned("41"));
    EXPECT_TRUE(spawner.IsMarkerAlreadySpawned("77")) << "a task id that is some marker's own id";
    EXPECT_FALSE(spawner.IsMarkerAlreadySpawned(""));
    EXPECT_EQ(spawner.FindMarkerByTaskId("41")->MarkerId(), "77");

    // Renaming an id that no marker has does nothing; it must not create an entry under the new
    // id.
    spawner.UpdateMarkerId("unknown", "new");
    EXPECT_FALSE(spawner.FindMarkerById("new"));
    // The link below is made under the new id, so it finds the marker only if the rename has
    // reached the spawner's lookup and not just the node's name.
    spawner.UpdateMarkerId(second.markerId, "scene-object-9");
    spawner.LinkMarkerToTask("scene-object-9", "42", "Rust", "On the pipe");
    auto* renamed = spawner.FindMarkerByTaskId("42");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->MarkerId(), "scene-object-9");
    EXPECT_EQ(renamed->GetNode()->Name(), "Marker_scene-object-9");
    EXPECT_EQ(renamed->TaskTitle(), "Rust");

    spawner.RemoveMarkerVisual("77");
    EXPECT_FALSE(spawner.IsMarkerAlreadySpawned("41"));
    EXPECT_EQ(spawner.SpawnedMarkers().size(), 1u);

    // The markers die with the root here, outside any call to the spawner. Lookups have to notice
    // that, and ClearAll has to cope with markers that are already gone.
    root->Destroy();
    EXPECT_FALSE(spawner.IsMarkerAlreadySpawned("42")) << "gone with its root";
    spawner.ClearAll();
    EXPECT_THAT(spawner.SpawnedMarkers(), IsEmpty());
}

TEST_F(MarkerParts, ATaskGetsOneMarkerHoweverOftenItIsLoaded)
{
    auto* root = Root();
    InspectionMarkerSpawner spawner(nullptr, nullptr);
    LoadState load;
    InspectionMarkerLoader loader(spawner, load);
    const MarkerLoadResult first{
        .SceneObjectId = "s1", .LinkedTaskId = "7", .TaskTitle = "Leak", .LocalPosition = {1, 0, 1}};
    const MarkerLoadResult again{.SceneObjectId = "s2", .LinkedTaskId = "7", .TaskTitle = "Leak again"};
    // Both results name task 7. The first becomes a marker and the second is skipped within the
    // same batch; the next call then skips the first one too. Id, title and position therefore
    // stay those of s1.
    loader.ProcessFetchedMarkers({first, again}, "picture", "Main Hall", root);
    loader.ProcessFetchedMarkers({first}, "picture", "Main Hall", root);
    ASSERT_EQ(spawner.SpawnedMarkers().size(), 1u);
    auto* marker = spawner.FindMarkerByTaskId("7");
    EXPECT_EQ(marker->MarkerId(), "s1");
    EXPECT_EQ(marker->TaskTitle(), "Leak");
    EXPECT_THAT(marker->GetTransform()->Position(), IsAt(1, 0, -1));
}

TEST_F(MarkerParts, TheStoreStartsEmptyWithoutWritingAndKeepsAnEmptiedCollection)
{
    const QString path = DataPaths::Persistent() + "/inspection_markers.json";
    {
        // This scope ends the store's life before the file is read, so the checks below see what
        // reached the disk and not what the store holds in memory.
        InspectionMarkerStorage storage;
        EXPECT_EQ(storage.GetMarkerCount(), 0);
        // Opening the store where no file exists gives zero markers and must not create the file.
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(storage.SaveMarker(InspectionMarkerData()));

        auto moved = Record({1, 2, 3});
        EXPECT_TRUE(storage.SaveMarker(moved));
        EXPECT_TRUE(storage.SaveMarker(Record({4, 5, 6})));
        moved.localPosition = {7, 8, 9};
        // Saving a record whose id is already stored replaces it: the count stays at 2, and the
        // record keeps its place at the front of its anchor's list.
        EXPECT_TRUE(storage.SaveMarker(moved));
        EXPECT_EQ(storage.GetMarkerCount(), 2);
        EXPECT_EQ(storage.GetMarkersForAnchor("picture").front().localPosition.x, 7);
        EXPECT_TRUE(storage.DeleteMarker(moved.markerId));
        EXPECT_FALSE(storage.DeleteMarker(moved.markerId));
        // One of the two records was deleted by its id just above, so one is left for this call to
        // count.
        EXPECT_EQ(storage.DeleteMarkersForAnchor("picture"), 1);
        EXPECT_EQ(storage.DeleteMarkersForAnchor("unknown"), 0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto stored = Json::Read<InspectionMarkerDatabase>(file.readAll());
    ASSERT_EQ(stored.collections.size(), 1u);
    EXPECT_EQ(stored.collections.front().anchorImageId, "picture");
    // Deleting the last marker leaves its collection in the file with an empty list instead of
    // dropping the collection.
    EXPECT_THAT(stored.collections.front().markers, IsEmpty());
}

TEST_F(MarkerParts, TheStoreReadsItsRecordsBackAndSurvivesABrokenFile)
{
    {
        InspectionMarkerStorage storage;
        auto record = Record({1, 2, 3}, "42");
        record.note = "valve";
        storage.SaveMarker(record);
    }
    InspectionMarkerStorage reloaded;
    ASSERT_EQ(reloaded.GetAllMarkers().size(), 1u);
    const auto record = reloaded.GetAllMarkers().front();
    EXPECT_THAT(record.localPosition.ToVector3(), IsAt(1, 2, 3));
    EXPECT_EQ(record.linkedTaskId, "42");
    EXPECT_EQ(record.note, "valve");
    EXPECT_EQ(record.sectionName, "Main Hall");

    // The text breaks off inside an array. Reloading it must also drop the record already in
    // memory, so the count falls from 1 to 0.
    ASSERT_TRUE(WritePrivateFile(reloaded.StoragePath(), "{\"collections\": [1"));
    reloaded.LoadDatabase();
    EXPECT_EQ(reloaded.GetMarkerCount(), 0);
    EXPECT_TRUE(log.Contains("[InspectionMarkerStorage] Failed to load database: "));
}

TEST_F(MarkerParts, SelectionIsAnnouncedOncePerChange)
{
    auto* marker = scene->CreateChild<Transform>()->AddComponent<InspectionMarkerInteractable>();
    InspectionMarkerInteractable::OnMarkerSelected.Add(marker, [this] { heard << "selected"; });
    InspectionMarkerInteractable::OnMarkerDeselected.Add(marker, [this] { heard << "deselected"; });
    // Five calls make three changes: the second Select and the later Deselect find the marker
    // already in that state and stay silent.
    marker->Select();
    marker->Select();
    marker->ToggleSelection();
    marker->Deselect();
    marker->ToggleSelection();
    EXPECT_THAT(heard, ElementsAre("selected", "deselected", "selected"));
    EXPECT_TRUE(marker->GetComponent<HighlightEffect>()->IsHighlighted());
}

TEST_F(MarkerParts, TheTapAreaComesFromTheMarkersParts)
{
    // The parts are built before the interactable is added, because the box is read straight
    // afterwards with no frame in between. A zero size stands for no box at all.
    const auto boxOf = [this](const std::function<void(Transform&)>& build) {
        auto* object = scene->CreateChild<Transform>();
        build(*object);
        object->AddComponent<InspectionMarkerInteractable>();
        auto* box = object->GetComponent<BoxCollider>();
        return box ? box->Size() : QVector3D();
    };

    EXPECT_THAT(boxOf([](Transform&) {}), IsAt(0.1, 0.1, 0.1));
    EXPECT_TRUE(log.Contains("No colliders or renderers found, creating default 10cm box"));

    const QVector3D flat = boxOf([](Transform& object) {
        object.CreateChild<Transform>()->AddComponent<MeshRenderer>()->SetShape(Shape::Quad);
    });
    // A quad has no depth, so its bounds alone would give (1, 1, 0); the depth is raised to 0.05.
    EXPECT_THAT(flat, IsAt(1, 1, 0.05)) << "a flat renderer still has some depth";

    // If the cube at (0, 5, 0) counted, the bounds would run from (-0.5, -0.5, -0.5) to (1.5, 5.5,
    // 0.5), a box of (2, 6, 1). The first cube alone gives (1, 1, 1).
    const QVector3D around = boxOf([](Transform& object) {
        Primitive::Create(Shape::Cube, &object)->SetLocalPosition({1, 0, 0});
        auto* label = Primitive::Create(Shape::Cube, &object);
        label->SetLocalPosition({0, 5, 0});
        label->AddComponent<ExcludeFromBounds>();
    });
    EXPECT_THAT(around, IsAt(1, 1, 1)) << "the excluded part does not count";
}

// Adds an enabled input handler whose taps are written to heard, as the marker's id or as the word
// empty.
struct Taps : MarkerParts {
    void SetUp() override
    {
        MarkerParts::SetUp();
        // The last argument is the mask of layers that swallow a touch. The base set-up has to
        // come first, because its camera and scene are used here.
        handler = std::make_unique<InspectionInputHandler>(camera, Layers::All, Layers::Bit(Layers::UI));
        handler->OnMarkerTapped.Add(scene,
                                    [this](InspectionMarkerInteractable* marker) { heard << marker->MarkerId(); });
        handler->OnEmptyTapped.Add(scene, [this] { heard << "empty"; });
        handler->Enable();
    }

    std::unique_ptr<InspectionInputHandler> handler;
};

TEST_F(Taps, APartOfAMarkerIsTheMarkerAndAnythingElseIsEmptySpace)
{
    auto* marker = scene->CreateChild<Transform>()->AddComponent<InspectionMarkerInteractable>();
    marker->Initialize("m1", "");
    // The marker got its default 10 cm box before this 20 cm cube existed. The box lies inside the
    // cube, so a tap meets the child first and has to be led back from there to the marker.
    Primitive::Create(Shape::Cube, marker->GetTransform())->SetLocalScale({0.2F, 0.2F, 0.2F});
    // A hit on something that belongs to no marker counts as empty, just like the third tap, which
    // meets nothing at all.
    Primitive::Create(Shape::Cube, scene)->SetLocalPosition({3, 0, 0});

    TapAt({0, 0.1F, 0});
    TapAt({3, 0.5F, 0});
    TapAt({-3, 0, 0});
    EXPECT_THAT(heard, ElementsAre("m1", "empty", "empty"));
}

TEST_F(Taps, WhatLiesOnTheUILayersSwallowsATouch)
{
    auto* panel = Primitive::Create(Shape::Cube, scene);
    // The panel hangs between the camera and the tapped point, so the touch meets it on the way.
    panel->SetLocalPosition({0, 1, 0});
    panel->SetLayer(Layers::UI);
    TapAt({0, 0, 0});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(log.Contains("[InspectionInputHandler] Touch ignored: Over UI at"));

    InspectionInputHandler blind(camera, Layers::All, 0);
    blind.OnEmptyTapped.Add(scene, [this] { heard << "seen"; });
    blind.Enable();
    // Both handlers write to the same list, so the first one is switched off to leave the second
    // as the only source.
    handler->Disable();
    panel->SetLayer(Layers::IgnoreRaycast);
    TapAt({0, 0, 0});
    EXPECT_THAT(heard, ElementsAre("seen")) << "without UI layers nothing is over the UI";
}

TEST_F(Taps, PausedTwiceAndResumedOnceItHearsEachTouchOnce)
{
    // The tap made while paused is lost and not delivered later. The repeated pause and resume
    // must still leave a single subscription, or the last tap would be entered twice.
    handler->PauseInput();
    TapAt({});
    handler->PauseInput();
    handler->ResumeInput();
    handler->ResumeInput();
    TapAt({});
    EXPECT_THAT(heard, ElementsAre("empty"));
}

TEST_F(MarkerParts, WithoutATemplateTheReticleIsAFlatHalfClearSquare)
{
    InspectionPlacementIndicator indicator(raycaster, nullptr, scene);
    auto* reticle = indicator.Reticle();
    EXPECT_EQ(reticle->Name(), "DefaultPlacementIndicator");
    EXPECT_THAT(reticle->LocalScale(), IsAt(0.2, 0.2, 0.2));
    EXPECT_THAT(reticle->Forward(), IsAt(0, -1, 0)) << "lying flat";
    EXPECT_EQ(reticle->GetComponent<MeshRenderer>()->Color(), QColor::fromRgbF(1, 1, 1, 0.5F));
    EXPECT_FALSE(reticle->GetComponent<MeshRenderer>()->IsLit());
    // Collider and visibility are looked at after frames have run, so a collider still present
    // right after construction does not fail the test.
    Frames();
    EXPECT_FALSE(reticle->GetComponent<Collider>());
    EXPECT_FALSE(reticle->IsActive());
}

TEST_F(MarkerParts, AMissKeepsTheLastHitPoseAndHideForgetsTheHit)
{
    InspectionPlacementIndicator indicator(raycaster, Template(), scene);
    EXPECT_TRUE(indicator.UpdateSurfaceDetection());
    EXPECT_THAT(indicator.LastHitPose().position, IsAt(0, 0, 0));
    indicator.Show();
    EXPECT_TRUE(indicator.Reticle()->IsActive());

    // Turned from straight down to straight up, the camera no longer meets the floor. The valid
    // flag falls, while the pose stays at the last hit.
    camera->GetTransform()->SetRotation(Euler(-90, 0, 0));
    EXPECT_FALSE(indicator.UpdateSurfaceDetection());
    EXPECT_FALSE(indicator.HasValidHit());
    EXPECT_THAT(indicator.LastHitPose().position, IsAt(0, 0, 0));

    camera->GetTransform()->SetRotation(Euler(90, 0, 0));
    camera->GetTransform()->SetPosition({1, 2, 0});
    indicator.UpdateSurfaceDetection();
    // Hide clears the valid flag and switches the reticle off but keeps the pose: the camera at
    // (1, 2, 0) looks down on (1, 0, 0), which is still reported afterwards.
    indicator.Hide();
    EXPECT_FALSE(indicator.HasValidHit());
    EXPECT_FALSE(indicator.Reticle()->IsActive());
    EXPECT_THAT(indicator.LastHitPose().position, IsAt(1, 0, 0));
}

} // namespace
} // namespace Tillora
