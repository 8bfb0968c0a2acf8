/*
 * Follows a sighting from the scripted provider through the image tracker to the anchor group
 * manager, and on to the file that keeps relative poses. The base fixture covers the tracker
 * alone; the derived one adds a group manager that listens to the same tracker and shares its
 * anchor manager. Both write what they hear into one event list, so the tests can check the order
 * across the two. Anchors arrive some frames after a sighting, which is why frames are run before
 * results are read.
 */
#include "engine/xr/ScriptedProvider.h"
#include "engine/xr/views/SyntheticViews.h"
#include "features/ar/calibration/standalone/AnchorGroupFileManager.h"
#include "support/RuntimeTest.h"

#include <QFile>

using namespace Tillora;
using namespace Testing;
using Engine::Euler;
using Engine::XrTrackingState;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A tracker that knows "a", "b" and "c", on a scripted provider. `events` has what it and the manager raised.
class Tracking : public RuntimeTest {
protected:
    Tracking()
    {
        auto* xr = Spawn<Engine::XrManager>();
        // The provider goes in before the loader is initialized and the subsystems start, so that
        // these steps find it.
        provider = ScriptedProvider::Install(*xr);
        xr->InitializeLoader();
        xr->StartSubsystems();
        tracker->trackedImageManager = Spawn<Engine::XrTrackedImageManager>();
        tracker->anchorManager = Spawn<Engine::XrAnchorManager>();
        Record(tracker->OnTrackingLost, "lost");
        tracker->OnImageTracked.Add(tracker.Get(), [this](const TrackedImageResult& result) {
            events << result.ImageName + (result.IsRootAnchor ? " anchored" : " plain");
        });
        // The three entries can share one picture because sightings are told apart by name. The
        // last value is the size, and an entry with 0 is refused.
        Build({{"a", picture, 0.2f}, {"b", picture, 0.2f}, {"c", picture, 0.2f}});
    }

    template<class Source>
    void Record(Source& source, const QString& name)
    {
        source.Add(tracker.Get(), [this, name] { events << name; });
    }

    // Returns once the tracker has stopped building, so a test can use the library straight away.
    // It replaces the earlier set of pictures, including the fixture's own.
    void Build(std::vector<LocalTrackedImage> images)
    {
        tracker->SetTrackedImages(std::move(images));
        ASSERT_TRUE(WaitUntil([this] { return !tracker->IsBuildingLibrary(); }));
    }

    // Empties the list too, so each check sees what was raised since the last one.
    QStringList Take() { return std::exchange(events, {}); }

    const QImage picture = Poster(0);
    Ref<ScriptedProvider> provider;
    Ref<ConfigurableImageTracker> tracker = Spawn<ConfigurableImageTracker>();
    QStringList events;
};

// The base constructor has run by the time the members here are made, so the manager can be given
// a tracker that already has its anchor manager.
class AnchorGroups : public Tracking {
protected:
    AnchorGroups()
    {
        Record(manager->OnAnchorGroupTracked, "group");
        manager->registerAnchorsAction.Add(manager.Get(), [this](const auto& poses) { written = poses; });
    }

    // The mode is chosen before the picture is shown, since it decides whether a sighting
    // calibrates or just looks for a known pose. The three frames leave time for the anchor to be
    // granted and the root to be built.
    void Scan(const QString& name, const Engine::Pose& pose = {}, bool calibrating = false)
    {
        calibrating ? manager->StartImageCalibration() : manager->StartAnchorTracking();
        provider->See({{name, pose}});
        Frames(3);
    }

    QStringList KnownIds() const
    {
        QStringList ids;
        for (const auto& pose : manager->GetRelativePositions())
            ids << pose.ID;
        return ids;
    }

    Ref<AnchorGroupManager> manager = Spawn<AnchorGroupManager>([this](AnchorGroupManager& made) {
        made.imageTracker = tracker;
        made.anchorManager = tracker->anchorManager;
    });
    // The poses last handed over for registration, which a confirmed calibration sends out.
    AnchorGroupManager::RelativePoses written;
};

} // namespace

TEST_F(Tracking, ABadPictureIsReportedAndTheOthersStillWork)
{
    QImage blank(picture.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // A featureless picture, a null one and a size of 0 fail for different reasons and are logged
    // by name, so 1 of 4 is left.
    Build({{"blank", blank, 0.2f}, {"missing", {}, 0.2f}, {"no size", picture, 0}, {"good", picture, 0.2f}});
    for (const char* line : {"Failed to compile image 'blank'", "Cannot add image 'missing'",
                             "Failed to compile image 'no size'", "Library ready with 1/4 images"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(tracker->IsLibraryReady());

    // With no usable picture the library has nothing to look for, and starting must not ask the
    // provider for sightings.
    Build({{"blank", blank, 0.2f}});
    tracker->StartImageTracking();
    EXPECT_FALSE(provider->AreSightingsWanted());
}

TEST_F(Tracking, APictureGetsOneRootFromItsFirstGoodPoseUntilAReset)
{
    tracker->StartImageTracking();
    // A limited pose sets the state but makes no root, and a name outside the library raises
    // nothing. That is why (9, 9, 9) turns up nowhere below.
    provider->See({{"a", {{9, 9, 9}}, XrTrackingState::Limited}, {"stranger"}});
    EXPECT_EQ(tracker->CurrentState(), ConfigurableImageTracker::TrackingState::Limited);
    // Seeing nothing after a sighting is what raises "lost".
    provider->See({});
    // This is the first good pose and fixes the root. The later ones, (4, 5, 6) during the wait
    // and (7, 8, 9) after it, must neither move it nor raise another event.
    provider->See({{"a", {{1, 2, 3}}}});
    provider->See({{"a", {{4, 5, 6}}}}); // while the anchor is awaited
    Frames(2);
    provider->See({{"a", {{7, 8, 9}}}});
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("lost", "a anchored"));
    const Ref root = tracker->GetTrackedObjectTransform("a");
    EXPECT_EQ(root->Position(), QVector3D(1, 2, 3));

    // The reset destroys the root, which empties the reference held here, and the picture may be
    // reported afresh. With anchors refused it still is, but as "plain".
    tracker->ResetExperience();
    EXPECT_FALSE(root);
    provider->grantsAnchors = false;
    tracker->StartImageTracking();
    provider->See({{"a"}});
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a plain"));
}

TEST_F(AnchorGroups, OfTwoPicturesInViewOnlyOneIsReported)
{
    manager->SetRelativePositions({{"a"}, {"b", {0, 0, 1}}});
    manager->StartAnchorTracking();
    provider->See({{"a"}, {"b"}});
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("a anchored", "group"));
}

TEST_F(AnchorGroups, TheRootIsBuiltFromTheRelativePoseWithOrWithoutAnAnchor)
{
    // "b" stands at (5, 0, 0), turned by 90 degrees about y, which takes the offset (0, 0, 1) to
    // (1, 0, 0). The root is therefore due at (6, 0, 0), turned by 90 + 10 = 100 degrees.
    manager->SetRelativePositions({{"b", {0, 0, 1}, Euler(0, 10, 0)}});
    for (const bool granted : {true, false}) {
        provider->grantsAnchors = granted;
        Scan("b", {{5, 0, 0}, Euler(0, 90, 0)});
        ASSERT_TRUE(manager->IsRootAnchorSet());
        EXPECT_LT(manager->Root()->Position().distanceToPoint({6, 0, 0}), 1e-5);
        EXPECT_LT(DegreesBetween(manager->Root()->Rotation(), Euler(0, 100, 0)), 0.01);
        EXPECT_EQ(manager->Root()->LocalScale(), QVector3D(1, 1, -1));
        // Without this the second pass, where no anchor is granted, would find the root of the
        // first.
        manager->ClearRoot();
    }
}

TEST_F(AnchorGroups, ARootThatIsStillAwaitedIsDroppedByAClear)
{
    manager->SetRelativePositions({{"b", {0, 0, 1}}});
    // Clears from within the tracker's own event, while the group manager is still waiting for its
    // root. No "group" may follow, and no anchor node may be left behind.
    tracker->OnImageTracked.Add(tracker.Get(), [this] { manager->ClearRoot(); });
    Scan("b");
    EXPECT_FALSE(manager->IsRootAnchorSet());
    EXPECT_THAT(Take(), ElementsAre("b anchored"));
    EXPECT_THAT(tracker->anchorManager->GetNode()->Children(), IsEmpty());
}

TEST_F(AnchorGroups, AFirstRootComesFromItsOwnSectionAndIsWrittenEvenAlone)
{
    manager->SetRelativePositions({{"c", {1, 0, 0}}});
    manager->SetupSectionRefrence("New", {"a", "b"});
    // "c" has a known pose but isn't in the new section, so it must not supply the root; with its
    // offset it would have put it at (4, 0, 0). "a" then does, at its own position.
    Scan("c", {{3, 0, 0}}, true);
    Scan("a", {{1, 0, 0}}, true);
    EXPECT_EQ(manager->Root()->Position(), QVector3D(1, 0, 0));
    // Takes back the pose that "a" gained by being scanned and leaves the one known before.
    manager->DiscardCalibration();
    EXPECT_THAT(KnownIds(), ElementsAre("c"));

    // As the first picture of a calibration, "b" defines the root, so its relative pose is zero.
    // It is written although it is alone, and "c", which wasn't scanned, isn't sent along.
    Scan("b", {}, true);
    ASSERT_TRUE(manager->ConfirmCalibration());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].ID == "b" && written[0].IsZero());
    EXPECT_THAT(KnownIds(), ElementsAre("c", "b"));
}

TEST_F(AnchorGroups, AFileAddsThePosesThatAreMissingAndAFaultyOneNone)
{
    auto* file = Spawn<AnchorGroupFileManager>([this](auto& made) { made.anchorGroupManager = manager; });
    manager->SetRelativePositions({{"a", {1, 2, 3}}, {"b", {4, 5, 6}, Euler(10, 20, 30)}});
    file->SaveRelativePositionsToFile();
    // Now "b" is gone and "a" differs from the file. Loading must bring back "b" and keep (7, 7,
    // 7) for "a", as the poses in memory win over the saved ones.
    manager->ReplaceRelativePositions({{"a", {7, 7, 7}}});
    file->LoadRelativePositionsFromFile();
    ASSERT_THAT(KnownIds(), ElementsAre("a", "b"));
    EXPECT_EQ(manager->GetRelativePositions()[0].RelativePosition, QVector3D(7, 7, 7));
    EXPECT_EQ(manager->GetRelativePositions()[1].RelativeRotation, Euler(10, 20, 30));

    QFile saved(file->GetFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    EXPECT_TRUE(saved.readAll().contains(R"("ID")"));
    // Qt also moves the position back when a file is cut below it, so the next write starts at the
    // beginning.
    saved.resize(0);
    // "c" is complete, but the rotation of "d" has three numbers instead of four. One faulty entry
    // makes the load add nothing, not even "c".
    saved.write(R"({"items": [{"ID": "c", "position": [0, 0, 0], "rotation": [0, 0, 0, 1]},
                              {"ID": "d", "position": [0, 0, 0], "rotation": [0, 0, 0]}]})");
    saved.close();
    file->LoadRelativePositionsFromFile();
    EXPECT_TRUE(log.Contains("Error loading relative positions: "));
    EXPECT_THAT(KnownIds(), ElementsAre("a", "b"));
}
