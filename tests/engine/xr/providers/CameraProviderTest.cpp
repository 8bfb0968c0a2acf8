/*
 * Plays filmed posters through a CameraProvider and checks recognition, camera pose and session
 * state; a separate test gives PictureMap made-up sightings. Film() writes a video into a
 * temporary folder, Play() starts the provider on it, and WaitUntil() gives the results time to
 * arrive in `seen`, keyed by picture name. A test that changes its source deinitialises the loader
 * before the next start.
 */
#include "engine/xr/camera/CameraProvider.h"

#include "engine/xr/providers/XrTest.h"
#include "support/Paths.h"

#include <QTemporaryDir>
#include <QThread>

using namespace Engine;
using namespace Testing;

namespace {

class CameraFeed : public XrTest {
protected:
    // Takes the logged faults before the base class's TearDown() runs, accepts the warning about
    // CPU conversion and fails on others.
    void TearDown() override
    {
        // There is no OpenGL without a window.
        for (const QString& warning : log.TakeFaults())
            EXPECT_TRUE(warning.contains("Using CPU conversion")) << warning.toStdString();
        XrTest::TearDown();
    }

    CameraProvider& Play(const QString& file)
    {
        return Start<CameraProvider>(0.2f, CameraProvider::Settings{file, {}, Shot::FieldOfView});
    }

    QTemporaryDir folder;
};

Recognition::Sighting Found(const QString& name, const QVector3D& position, bool poseIsGood = true)
{
    return {.name = name, .position = position, .rotation = Euler(-90, 0, 0), .poseIsGood = poseIsGood};
}

} // namespace

TEST_F(CameraFeed, RecognisesAPictureInAVideoAndFollowsItWhileNobodyListens)
{
    Film(Poster(1), {Shot::Facing(0.5f), Shot::Facing(0.8f)}, folder.filePath("film.mp4"));
    CameraProvider& camera = Play(folder.filePath("film.mp4"));
    ASSERT_TRUE(WaitUntil([this] { return seen["1"].state == XrTrackingState::Tracking; }));
    EXPECT_EQ(XrManager::State(), XrSessionState::SessionTracking);
    EXPECT_EQ(camera.CameraPicture().size(), Shot::FrameSize);
    EXPECT_FALSE(seen.contains("0"));

    // With images off, no sightings are reported, but the camera pose has to go on following the
    // film.
    images->SetEnabled(false);
    const QVector3D picture = seen["1"].node->Position();
    for (const float distance : {0.5f, 0.8f}) {
        EXPECT_TRUE(WaitUntil(
            [&] { return std::abs(camera.CameraPose().position.distanceToPoint(picture) - distance) < 0.005; }));
    }

    const auto hits = raycasts->Raycast(Ray{{0.3, 0, 0}, Axis::Forward});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].pose.position.z(), picture.z(), 0.01);
}

TEST_F(CameraFeed, GoesOnAfterAFrameThatTookLong)
{
    Film(Poster(1), {Shot::Facing(0.5f)}, folder.filePath("film.mp4"));
    CameraProvider& camera = Play(folder.filePath("film.mp4"));
    int frames = 0;
    XrProvider::OnCameraChanged.Add(&camera, [&frames] {
        // The first four updates block for 2 s in all, which the session has to survive.
        if (++frames <= 4)
            QThread::msleep(500); // the slowness itself, not a wait
    });
    EXPECT_TRUE(WaitUntil([&] { return frames > 20 || XrManager::State() == XrSessionState::Unsupported; }));
    EXPECT_EQ(XrManager::State(), XrSessionState::SessionTracking);
    // Ends the session while `frames` still exists, since the listener holds a reference to it.
    manager->DeinitializeLoader();
}

TEST_F(CameraFeed, IsUnsupportedWithoutASource)
{
    Play(folder.filePath("missing.mp4"));
    EXPECT_EQ(XrManager::State(), XrSessionState::Unsupported);

    manager->DeinitializeLoader();
    Start<CameraProvider>(0.2f, CameraProvider::Settings{.device = "no such camera"});
    EXPECT_EQ(XrManager::State(), XrSessionState::Unsupported);

    manager->DeinitializeLoader();
    // This file exists but is no video, so the state is waited for and not expected at once as
    // above.
    Play(SourcePath("CMakeLists.txt"));
    EXPECT_TRUE(WaitUntil([] { return XrManager::State() == XrSessionState::Unsupported; }));
}

TEST(PictureMap, PlacesANewPictureFromAKnownOneAndNeverFromAPoorPose)
{
    PictureMap map;
    // A poor pose neither places a picture nor helps to place another.
    EXPECT_EQ(map.Observe({Found("a", {0, 0, 3}, false)})[0].state, XrTrackingState::Limited);
    map.Observe({Found("a", {0, 0, 1})});
    EXPECT_EQ(map.Observe({Found("b", {9, 0, 1}), Found("a", {0, 0, 3}, false)})[0].state, XrTrackingState::Limited);

    // The first good sighting fixed a at (0, 0, 1). Here b is seen 0.6 to its right, so it is
    // placed at (0.6, 0, 1). Seen alone 0.5 ahead, b then puts the camera at (0.6, 0, 0.5).
    map.Observe({Found("b", {0.3, 0, 1}), Found("a", {-0.3, 0, 1})});
    const auto alone = map.Observe({Found("b", {0, 0, 0.5})});
    EXPECT_LT(alone[0].pose.position.distanceToPoint({0.6, 0, 1}), 1e-5);
    EXPECT_LT(map.CameraPose().position.distanceToPoint({0.6, 0, 0.5}), 1e-5);
}
