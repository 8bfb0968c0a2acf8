#include "engine/json/Json.h"
#include "journeys/support/ARJourney.h"

namespace Tillora {

namespace {

class TrackingPagesTour : public Testing::ARJourney {
protected:
    void WaitForLibrary()
    {
        WaitUntil("the library", [] { return Find<ConfigurableImageTracker>()->IsLibraryReady(); });
    }

    void ScanOnScreen(const QString& picture, const QString& button)
    {
        WalkTo(picture);
        Tap(button);
    }
};

} // namespace

TEST_F(TrackingPagesTour, TheTestPageLoadsTracksAndUnloads)
{
    OpenDeveloperPage("Image tracking test");
    See("XR Off - Click Load AR");
    for (int round = 0; round < 2; ++round) {
        Tap("Load AR");
        See("Ready (3 images) - Tap Start");
        WalkTo("Demo-2");
        Tap("Start Tracking");
        See("TRACKED: Demo-2");
        Screenshots("ar-tracking-test");
        Tap("Stop Tracking");
        See("Stopped (1 tracked)");
        Tap("Reset");
        See("Reset (3 images) - Tap Start");
        Tap("Unload AR");
        See("XR Deinitialized");
    }
}

TEST_F(TrackingPagesTour, TheTrackerDemoTracksAndResets)
{
    OpenDeveloperPage("Image tracker demo");
    Site();
    Tap("Set Local Images");
    See("Set 3 local images to tracker. Ready to track!");
    WaitForLibrary();
    Tap("Track Image");
    See("Ready! Please scan for images.");
    Screenshots("ar-tracker-demo");
    WalkTo("Demo-1");
    See("Tracked image: Demo-1");
    Tap("Reset");
    See("Press 'Set Local Images' to begin");
}

TEST_F(TrackingPagesTour, TrackTappedWhileThePicturesCompileScansOnceTheyAre)
{
    OpenDeveloperPage("Image tracker demo");
    Site();
    Tap("Set Local Images");
    ASSERT_TRUE(Find<ConfigurableImageTracker>()->IsBuildingLibrary());
    Tap("Track Image");
    See("Ready! Please scan for images.");
    EXPECT_EQ(Find<ConfigurableImageTracker>()->CurrentState(), ConfigurableImageTracker::TrackingState::ReadyToScan);
    WalkTo("Demo-1");
    See("Tracked image: Demo-1");
}

TEST_F(TrackingPagesTour, ACalibrationIsSavedToAFileAndLoadedNextTime)
{
    OpenDeveloperPage("Calibration to a file");
    Site();
    Tap("Start Calibration");
    Tap("Confirm");
    See("Please scan a reference image and at least one image to be calibrated.");
    Tap("Close");
    ScanOnScreen("Demo-1", "Scan Image");
    See("Initial root calibrated.");
    Tap("Close");
    ScanOnScreen("Demo-2", "Scan Image");
    See("Reference: Reference image scanned\nImages to calibrate: 1");
    Screenshots("ar-standalone-calibration");
    Tap("Confirm");
    See("Calibration Sucessful");
    Tap("Close");
    Tap("Save");
    See("Saved 2 relative positions to: *");
    Screenshots("ar-standalone-menu");

    Press(Qt::Key_Escape);
    OpenDeveloperPage("Calibration to a file");
    ScanOnScreen("Demo-2", "Start Tracking");
    See("Tracked Image: Demo-2");
    EXPECT_LT(ThroughRoot({}).distanceToPoint({-1, 1.5f, -9.9f}), 0.02) << "the root is Demo-1";
    Tap("Scan Info");
    Tap("Poses");
    See("*Uncalibrated Images:\nDemo-3");
    Screenshots("ar-standalone-poses");
}

// Success is told only once the backend has kept the pose.
TEST_F(TrackingPagesTour, ACalibrationToTheBackendIsToldAsTheBackendAnswers)
{
    OpenDeveloperPage("Calibration to the backend");
    WaitForAR();
    const auto calibrate = [this] {
        Tap("Start Calibration");
        ScanOnScreen(Picture(4), "Scan Image");
        See("Reference: No calibrated image scanned\nImages to calibrate: 1");
        ScanOnScreen(Picture(1), "Scan Image");
        See("Reference: Reference image scanned\nImages to calibrate: 1");
        Tap("Confirm");
    };
    for (const Testing::Sandbox::Fault& fault :
         {Testing::Sandbox::Fault{.error = "No"}, Testing::Sandbox::Fault{.drop = true}}) {
        auto refusal = fault;
        refusal.operation = "UpdateImageAnchor";
        sandbox.AddFault(refusal);
        calibrate();
        SeeToast("Request Error");
        WaitUntilLoaded();
        WaitForAR();
        EXPECT_FALSE(Sees("Calibration Sucessful")) << (fault.drop ? "dropped" : "refused");
    }
    calibrate();
    See("Calibration Sucessful");
    Screenshots("ar-backend-calibration");
    Tap("Close");
    EXPECT_EQ(sandbox.Requests("UpdateImageAnchor").size(), 3u);
}

TEST_F(TrackingPagesTour, APictureIsUncalibrated)
{
    OpenDeveloperPage("Calibration to the backend");
    WaitForAR();
    Tap("Start Calibration");
    Tap("Scan Info");
    See("Calibrated (3)");
    Screenshots("ar-banners");
    Tap(Picture(2));
    Screenshots("ar-banner-popup");
    Tap("Uncalibrate");
    SeeToast("Image Anchor Updated");

    const auto write = WaitForRequest("UpdateImageAnchor");
    EXPECT_EQ(write.Variable("filter.anchorID"), Picture(2));
    EXPECT_EQ(write.Variable("input.registered"), "false");
    EXPECT_EQ(write.Variable("input.transform.orientation"), "column_first");
    EXPECT_THAT(Engine::Json::Read<std::vector<float>>(write.Variable("input.transform.data").toUtf8()),
                testing::Pointwise(testing::FloatEq(), {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
    WaitForAR();
    Tap("Scan Info");
    See("Calibrated (2)");
}

} // namespace Tillora
