/*
 * Scans and calibrates the greenhouse's pictures and measures how well the root found through a
 * picture fits the building. Begin signs in and enters AR, with a target section if one is given;
 * Calibrate confirms a calibration, and ErrorThrough compares a point of the section with its
 * known place. The sandbox's faults delay or fail requests and downloads, and its list of requests
 * shows what was written. Several tests also change the app's data directly, which has to happen
 * after the sign-in that loads it.
 */
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/scan/FacilityScanCoordinator.h"
#include "features/ar/site/GreenhouseSite.h"
#include "journeys/support/ARJourney.h"
#include "session/OrganizationSessionManager.h"

#include <QTest>

namespace Tillora {

namespace {

// The largest distance between a point found through a root and its true place that still counts
// as a match.
constexpr float Tolerance = 0.02f;

using Request = Testing::Sandbox::Request;

// Adds the steps of a calibration to the AR journey, and a measure of how well a picture's stored
// pose fits.
class Scanning : public Testing::ARJourney {
protected:
    // The event is given as a function so that Bus() is called only after the sign-in. Without
    // one, AR is entered for a free scan; a picture number of 0 leaves no target section.
    void Begin(const Event<>* (*joined)() = nullptr, int sectionOfPicture = 0)
    {
        StartSignedIn();
        if (sectionOfPicture)
            Data().DesiredAnchorGroup = Data().GetAnchorsGroupFromAnchorData(Anchor(sectionOfPicture));
        EnterAR(joined ? joined() : nullptr);
    }

    void BeginCalibrating(int sectionOfPicture)
    {
        Begin([]() -> const Event<>* { return &Bus().AREvents.UserJoinedARForCalibration; }, sectionOfPicture);
        See("Scan images to calibrate");
    }

    // One toast is expected for each picture written: a new picture beside a stored root makes
    // one, a section's first root together with a second picture makes two.
    void Calibrate(const QString& toast, int writes = 1)
    {
        Tap("Calibrate");
        for (int write = 0; write < writes; ++write)
            SeeToast(toast);
        WaitForAR();
    }

    /// Scans a calibrated picture afresh, and tells how far off its root has `sectionPoint`.
    float ErrorThrough(int picture, const QVector3D& sectionPoint, const QVector3D& truth)
    {
        // The reset comes first, so that the root of an earlier scan cannot answer for this
        // picture. The point is given in the section's frame and its truth in the greenhouse's;
        // for Main Hall the tests pass the same numbers for both.
        ScannerDispatcher::Instance->ResetDispatcher();
        WalkTo(picture);
        Find<AnchorGroupManager>()->StartAnchorTracking();
        return ThroughRoot(sectionPoint).distanceToPoint(truth);
    }

    // Cancel brings the scan button back, so another scan can follow.
    void ExpectUncalibrated(int picture)
    {
        Scan(picture);
        See("Uncalibrated Image");
        Tap("Cancel");
        See("Scan");
    }

    // Read from the app's data on each call, so the flags checked after a calibration are the
    // current ones.
    static DataManager::AnchorPtr Anchor(int picture) { return Data().GetAnchorDataFromAnchorId(Picture(picture)); }
};

using ARTour = Scanning;

} // namespace

TEST_F(ARTour, ANewUserWalksToAPictureAndScansIt)
{
    StartSignedIn();
    Tap("AR");
    WaitForAR();
    See("Simulated site: *");
    Screenshots("ar-site");
    Tap("Scan");
    See("Scan frame");
    Screenshots("ar-scanning");

    // The key stays down until the camera has passed z = -7.9, towards the north wall, and must
    // then be released or the walk would go on.
    QTest::keyPress(Window(), Qt::Key_W);
    WaitUntil("the end of the aisle", [this] { return InWorld(Site().CameraPose().position).z() < -7.9f; });
    QTest::keyRelease(Window(), Qt::Key_W);
    const QVector3D besidePicture(0.5f, 1.5f, -9.9f);
    EXPECT_LT(ThroughRoot(besidePicture).distanceToPoint(besidePicture), Tolerance);
    SeeNo("Scan frame");
}

TEST_F(ARTour, ASecondPictureIsCalibratedAndThenGivesTheSameRootAlone)
{
    Begin();
    Scan(4);
    See("This image in \"Main Hall\" is not calibrated yet. Would you like to start calibration?");
    Screenshots("ar-uncalibrated");
    Tap("Start Calibration");
    // Picture 4 is scanned again because the first scan only led to the question; the calibration
    // starts with no picture.
    Scan(4);
    See("1 image(s) scanned. Scan a registered image to enable calibration.");
    EXPECT_FALSE(Sees("Calibrate"));
    // Picture 6 belongs to the Packing Room and is not counted, so the next picture makes 2 and
    // not 3.
    Scan(6);
    SeeToast("Image Ignored");
    Scan(2);
    See("2 image(s) scanned. Ready to calibrate.");
    See("New");
    See("Registered");
    Screenshots("ar-calibration");
    Calibrate("Image Anchor Updated");
    // Picture 2 was registered already and serves as the reference; the one write is that of
    // picture 4.
    EXPECT_EQ(sandbox.Requests("UpdateImageAnchor").size(), 1u);

    const QVector3D besidePicture(1.5f, 1.5f, 5.9f);
    EXPECT_LT(ErrorThrough(4, besidePicture, besidePicture), Tolerance);

    // From what the backend has stored, too.
    QuitApp();
    // A new start of the app has nothing left in memory, so the pose must come from the backend.
    Begin();
    EXPECT_LT(ErrorThrough(4, besidePicture, besidePicture), Tolerance);
}

TEST_F(ARTour, ATargetedScanNamesItsSection)
{
    Begin(nullptr, 1);
    // The entry for a target section is prepared by the test itself, so the plain scan button is
    // put away first.
    ScannerDispatcher::Instance->ScanImageContainer->SetActive(false);
    Find<FacilityScanCoordinator>()->PrepareForFacilityEntry();
    See("Scan Image on section Main Hall to select an operation.");
    // From this far the picture is not accepted yet, and the hint to move closer appears instead.
    WalkTo(3, 2.6f);
    See("Move closer, with the whole picture in view");
    Screenshots("ar-targeted-scan");
    Tap("Cancel Scan");
    See("Scan");

    Find<FacilityScanCoordinator>()->PrepareForFacilityEntry();
    Scan(6);
    See("This image belongs to \"Packing Room\" and is not calibrated. Please scan an image from \"Main Hall\".");
    Screenshots("ar-wrong-section");
    Tap("Retry");
}

TEST_F(ARTour, ASectionsNameIsShownAsItIsWritten)
{
    Begin();
    auto* indicator = Find<ARSectorIndicatorUI>();
    // The tags and the ampersand are part of the name and must appear as characters, not as
    // formatting.
    indicator->SetText("<i>Hall</i> & Yard");
    indicator->SetNodeActive(true);
    See("Section <i>Hall</i> & Yard");
    Screenshots("ar-section");
}

TEST_F(Scanning, EachSeededPictureGivesTheModelsFrameOnEveryVisit)
{
    Begin();
    for (const int picture : {1, 2, 3}) {
        // A root that is slightly turned is off by more the further a point lies from it, so two
        // points far apart in the hall reveal what one beside the picture could hide.
        for (const QVector3D point : {QVector3D(-1.8f, 1.2f, -1.5f), QVector3D(1.8f, 0.9f, -7)})
            EXPECT_LT(ErrorThrough(picture, point, point), Tolerance) << picture;
        // Leaving and entering between pictures 2 and 3 makes picture 3 the first of a later
        // session.
        if (picture == 2) {
            LeaveAR();
            EnterAR();
            EXPECT_TRUE(log.Contains("Subsequent session detected"));
        }
    }
}

TEST_F(Scanning, ACalibrationIsAskedForAndDoneWithTheKeyboard)
{
    Begin();
    Scan(4);
    See("Uncalibrated Image");
    TabTo("Start Calibration");
    Press(Qt::Key_Space);
    Scan(4);
    Scan(2);
    See("2 image(s) scanned. Ready to calibrate.");
    TabTo("Calibrate");
    Press(Qt::Key_Return);
    SeeToast("Image Anchor Updated");
    WaitForAR();
    EXPECT_EQ(sandbox.Requests("UpdateImageAnchor").size(), 1u);
}

TEST_F(Scanning, ANewSectionKeepsItsFirstRootOnlyWhenConfirmed)
{
    // This section has no registered picture yet, so the first one scanned takes the part of the
    // root and shows as "Registered". Exit gives it up, and the picture is uncalibrated as before.
    BeginCalibrating(6);
    Scan(6);
    See("Registered");
    Tap("Exit");
    ExpectUncalibrated(6);
    EXPECT_TRUE(sandbox.Requests("UpdateImageAnchor").empty());

    Scan(6);
    Tap("Start Calibration");
    Scan(6);
    Scan(7);
    See("2 image(s) scanned. Ready to calibrate.");
    // Two writes: picture 6 as the new root and picture 7 in relation to it.
    Calibrate("Image Anchor Updated", 2);

    // The section's origin is picture 6, with its X towards the south.
    EXPECT_LT(ErrorThrough(7, {0.5f, 0, 0}, {7.9f, 1.5f, 4.5f}), Tolerance);
    const QVector3D besidePicture(0.5f, 1.5f, -9.9f);
    EXPECT_LT(ErrorThrough(1, besidePicture, besidePicture), Tolerance) << "the other section is untouched";
}

// The root of a section is its first picture's pose, and the scans that follow reset the tracker.
TEST_F(Scanning, APictureIsCalibratedAgainstAStoredRootThatWasScannedFirst)
{
    BeginCalibrating(6);
    Scan(6);
    Calibrate("Image Anchor Updated");

    // Raising the event starts a second calibration without leaving AR. Picture 6 now has a stored
    // root, so on its own it is not enough and a new picture is asked for.
    Bus().AREvents.UserJoinedARForCalibration.Raise();
    See("Scan images to calibrate");
    Scan(6);
    See("1 image(s) scanned. Scan a new image to calibrate.");
    EXPECT_FALSE(Sees("Calibrate"));
    Scan(7);
    See("2 image(s) scanned. Ready to calibrate.");
    Calibrate("Image Anchor Updated");
    // One write comes from each calibration, as the root of picture 6 is not written again.
    EXPECT_EQ(sandbox.Requests("UpdateImageAnchor").size(), 2u);
    // The point is 0.5 along the section's X, which runs south, the direction of +Z. From the
    // origin at (7.9, 1.5, 4) that gives (7.9, 1.5, 4.5).
    EXPECT_LT(ErrorThrough(7, {0.5f, 0, 0}, {7.9f, 1.5f, 4.5f}), Tolerance);
}

TEST_F(Scanning, ACalibrationEndsAtASwitchAndWritesNothingOfItsOrganization)
{
    BeginCalibrating(1);
    Scan(4);
    Scan(1);
    See("2 image(s) scanned. Ready to calibrate.");
    // Both pictures are scanned and one tap would write them, which is when a leftover calibration
    // could reach the wrong organization.
    SwitchOrganization("Hillside Orchard");
    SeeNo("Scan images to calibrate");
    SeeNo("Calibrate");
    WaitForAR();
    See("Scan");

    SwitchOrganization("Green Valley Farm");
    WaitForAR();
    SeeNo("Calibrate");
    EXPECT_TRUE(sandbox.Requests("UpdateImageAnchor").empty());
    ExpectUncalibrated(4);
}

TEST_F(Scanning, APoseThatCouldNotBeWrittenIsReportedAndForgotten)
{
    BeginCalibrating(1);
    // The error meets one write, that of picture 4, which was scanned first. Picture 5 goes
    // through, and picture 1 is the registered reference. So one error and one success are told,
    // and a failed picture must not keep its pose in the app either.
    sandbox.AddFault({.operation = "UpdateImageAnchor", .error = "No"});
    Scan(4);
    Scan(5);
    Scan(1);
    Tap("Calibrate");
    SeeToast("Request Error");
    SeeToast("Image Anchor Updated");
    WaitForAR();
    EXPECT_FALSE(Anchor(4)->Image()->Registered);
    EXPECT_TRUE(Anchor(5)->Image()->Registered);
    ExpectUncalibrated(4);
}

TEST_F(Scanning, WaitsForThePicturesAndDoesWithoutOneThatIsMissing)
{
    sandbox.AddFault({.path = "/storage/seed/picture-2", .status = 404});
    sandbox.AddFault({.path = "/storage/seed/picture-1", .hold = true});
    StartSignedIn();
    // The scene is switched to directly, so that the message can be seen while picture 1 is held;
    // AR is ready only after the release.
    SwitchTo(SceneName::ARScene);
    See("Downloading markers...");
    sandbox.Release();
    WaitForAR();
    EXPECT_TRUE(log.Contains("Failed: " + Picture(2)));
    EXPECT_LT(ErrorThrough(1, {0, 1, -9}, {0, 1, -9}), Tolerance);
    EXPECT_FALSE(TakeToasts().contains("Request Error")) << "a file that the storage lacks is done without";
}

// Picture 2's file fails at the start of the session, again as AR starts, and comes at the scan.
TEST_F(Scanning, APictureWhoseDownloadFailedIsFetchedAgainAndNamedWhileItCannotBeHad)
{
    sandbox.AddFault({.path = "/storage/seed/picture-2", .status = 503});
    // Two faults for the same file fail its first two downloads, each in a different way.
    sandbox.AddFault({.path = "/storage/seed/picture-2", .drop = true});
    StartSignedIn();
    // The first round must be over before AR starts, so that the fault of the second belongs to
    // AR's own attempt.
    WaitUntil("the pictures", [] { return Find<TrackingImagesManager>()->AreAllDownloadsFinished(); });
    EnterAR();
    const QString told = "The picture \"West wall, by bench 2\" in Main Hall could not be loaded.";
    See(told);
    Screenshots("ar-picture-failed");
    EXPECT_EQ(SeeToast("Request Error"), told);

    // The simulated site hangs only the pictures that the app has.
    Tap("Scan");
    WaitUntil("picture 2 on its wall", [this] {
        const auto& pictures = Site().GetSite().pictures;
        return std::ranges::find(pictures, Picture(2), &Engine::SitePicture::name) != pictures.end();
    });
    Scan(2);
    const QVector3D besidePicture(-3.4f, 1.5f, -1);
    EXPECT_LT(ThroughRoot(besidePicture).distanceToPoint(besidePicture), Tolerance);
    // The session's start, AR's start and the scan make three downloads, and the third one
    // succeeds.
    EXPECT_EQ(std::ranges::count(sandbox.Requests("download"), "/storage/seed/picture-2.png", &Request::path), 3);
}

// Picture 1's file comes only after AR has stopped waiting for the pictures.
TEST_F(Scanning, APictureThatComesAfterTheWaitIsNamedAndThenFound)
{
    sandbox.AddFault({.path = "/storage/seed/picture-1", .hold = true});
    StartSignedIn();
    EnterAR();
    // The file is still held, so AR has opened without it.
    EXPECT_EQ(sandbox.HeldCount(), 1);
    Tap("Scan");
    const QString told = "The picture \"North wall\" in Main Hall is still being downloaded.";
    See(told);
    Screenshot("ar-picture-coming");
    EXPECT_EQ(SeeToast("Request Error"), told);

    sandbox.Release();
    // The picture can be walked to and scanned only once it hangs on the wall, which follows its
    // download.
    WaitUntil("picture 1 on its wall", [this] {
        const auto& pictures = Site().GetSite().pictures;
        return std::ranges::find(pictures, Picture(1), &Engine::SitePicture::name) != pictures.end();
    });
    Scan(1);
    See("Field Inspection");
}

TEST_F(Scanning, AnUnknownAnchorBringsTheScanButtonBack)
{
    Begin();
    // Only the app's record of the anchor goes; the picture is still recognised, and then nothing
    // is known about it.
    std::erase(Data().OrganizationRelatedData.Anchors.Items, Anchor(4));
    Scan(4);
    See("Scan");
    EXPECT_FALSE(Sees("Uncalibrated Image"));
}

TEST_F(Scanning, AfterASwitchToAnOrganizationWithoutPicturesNoneIsRecognised)
{
    const QString greenValley = Testing::Sandbox::SeedId(2, 1);
    Begin();
    // The printed pictures stay on the walls, whichever organization the app is in.
    Find<GreenhouseSite>()->UsePictures(Find<ConfigurableImageTracker>()->GetTrackedImages());
    QStringList recognised;
    // Each entry joins the current organization and the picture, so a recognition under the wrong
    // organization would show.
    Find<ConfigurableImageTracker>()->OnImageTracked.Add(
        Window(), [&](const auto& result) { recognised << CurrentOrganizationId() + " " + result.ImageName; });
    const auto switchTo = [this](const QString& organization) {
        Tap("Menu");
        See("Add organization");
        Tap(organization);
        SeeNo("Add organization");
        WaitUntilLoaded();
        WaitForAR();
    };

    // An answer with empty lists makes Hillside Orchard an organization without pictures. It must
    // be in place before the switch, which asks for the data.
    sandbox.AddFault({.operation = "OrganizationRelatedData",
                      .body = R"({"data":{"members":[],"labels":{"items":[]},"statuses":{"items":[]},)"
                              R"("tasksCount":0,"localizationProviders":{"items":[]},"anchors":{"items":[]}}})"});
    switchTo("Hillside Orchard");
    WalkTo(1);
    Tap("Scan");
    // The view has been searched in full with picture 1 before the camera, so finding nothing is a
    // result and not a matter of time.
    WaitUntil("the view to be searched", [this] { return !Site().IsSearching(); });

    // The scan goes on, and finds the picture as soon as its organization is back.
    switchTo("Green Valley Farm");
    WaitUntil("picture 1", [&] { return !recognised.isEmpty(); });
    // Exactly one entry: anything recognised in Hillside Orchard would stand before it in the
    // list.
    EXPECT_EQ(recognised, QStringList{greenValley + " " + Picture(1)});
    EXPECT_FALSE(log.Contains("anchor data not found"));
}

TEST_F(Scanning, InTheWorkerViewAPictureLeadsToItsFacility)
{
    Begin();
    Data().IsWorkerViewMode = true;
    QString facility;
    // The handler is in place before the scan that raises the event. If the request does not ask
    // for the task tab, the text takes the place of the id, so the comparison below fails with a
    // message that says why.
    Bus().OrganizationEvents.OnRequestFacilityDashboard.Once(
        Window(), [&](const QString& id, bool openTaskTab) { facility = openTaskTab ? id : "not on its tasks"; });
    Scan(1);
    WaitUntil("the facility", [&] { return !facility.isEmpty(); });
    EXPECT_EQ(facility, sandbox.SeedId(3, 1));
    EXPECT_EQ(Data().CurrentScene, SceneName::OrganizationScene);
}

} // namespace Tillora
