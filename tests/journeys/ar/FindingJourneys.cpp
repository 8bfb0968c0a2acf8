#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "features/ar/inspection/finding/InspectionTaskCreationUI.h"
#include "features/ar/inspection/finding/InspectionTaskCreationWorkflow.h"
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"
#include "journeys/support/ARJourney.h"

namespace Tillora {
namespace {

/// The finding panel in the greenhouse's Main Hall, on the task that has its two findings.
class Findings : public Testing::ARJourney {
protected:
    void SetUp() override
    {
        ARJourney::SetUp();
        StartSignedIn();
        EnterAR();
        Scan(1);
        Tap("Field Inspection");
        Tap("Inspect the tomato rows");
        WaitUntil("the findings", [] { return Count() == 2; });
    }

    static InspectionMarkerManager* Manager() { return Find<InspectionMarkerManager>(); }

    static std::size_t Count()
    {
        return std::ranges::count_if(Manager()->Spawner().SpawnedMarkers(),
                                     [](const auto& object) { return object && object->IsActiveInHierarchy(); });
    }

    void TapFinding(quint64 taskId)
    {
        const auto* marker = Manager()->FindMarkerByTaskId(QString::number(taskId));
        const QVector3D place = InWorld(marker->GetTransform()->Position()) + QVector3D(0, 0.09f, 0);
        LookAt(place, place + QVector3D(0.3f, 0.6f, 1.2f));
        TapPoint(place);
        See("Finding");
    }

    /// Opens the photo in the viewer, and closes it again.
    void View(int photo)
    {
        Tap(Find<InspectionMediaGallery>()->Items()->At<InspectionMediaItem>(photo)->Name());
        See("Full-size picture");
        Tap("Close viewer");
    }
};

TEST_F(Findings, AFindingOpensWithItsPhotosAndTheFailuresOfItsRequestsAreShown)
{
    TapFinding(102);
    WaitForRequest("RetrieveAttachments");
    See("Aphids on bench 2");
    Screenshots("ar-finding-stored");
    View(0);
    Tap("Close");

    sandbox.AddFault({.operation = "CreateTasks", .status = 500});
    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Cracked pane");
    EXPECT_EQ(SeeToast("Task Failed"), "Failed to create task");
    SeeNo("New finding");
    EXPECT_EQ(Count(), 2u) << "the new marker went with its task";

    PlaceFindingAt({0.4f, 0, -3.5f});
    Fill("Title", "Cracked pane");
    WaitForRequest("SetTaskPosition");
    See("Description");
    sandbox.AddFault({.operation = "upload", .status = 403});
    Tap("Add photo");
    EXPECT_THAT(SeeToast("Request Error").toStdString(),
                testing::MatchesRegex("inspection_photo_.* was not uploaded.*"));
    View(0);

    sandbox.AddFault({.operation = "UpdateTask", .error = "No"});
    Fill("Description", "Above the third bench");
    EXPECT_EQ(SeeToast("Request Error"), "The finding's changes were not saved.");
    Fill("Title", "Cracked pane");
    EXPECT_EQ(WaitForRequest("UpdateTask", 2).Variable("input.description"), "Above the third bench")
        << "what was not saved goes with the next edit";
    Screenshot("ar-finding-failures");
    Tap("Close");
    EXPECT_EQ(Count(), 3u);
}

TEST_F(Findings, WhileItIsDescribedAndPhotographedTheNewMarkerStaysInSight)
{
    const QVector3D spot(0.4f, 0, -3.5f);
    PlaceFindingAt(spot);
    Fill("Title", "Cracked pane");
    WaitForRequest("SetTaskPosition");
    Tap("Add photo");
    WaitForRequest("upload");

    for (const QSize size : {Phone, Tablet}) {
        Resize(size);
        for (const char* shown : {"Description", "Photos", "Add photo", "Delete", "Close"})
            See(shown);
        const auto parts = Find<InspectionTaskCreationUI>()->panelRoot->childItems();
        for (const QVector3D& point : {spot, spot + QVector3D(0, 0.09f, 0)}) { // its foot and its head
            const QPointF shown = WhereShown(point);
            for (const QQuickItem* part : parts) {
                const QRectF covered = part->mapRectToScene(part->boundingRect());
                EXPECT_FALSE(part->isVisible() && covered.contains(shown))
                    << size.height() << " px high: the marker at " << shown.y() << " is under " << covered.top()
                    << " to " << covered.bottom();
            }
        }
    }
}

TEST_F(Findings, ASwitchOfOrganizationClosesTheOpenFindingAndLeavesTheSection)
{
    TapFinding(102);
    See("Aphids on bench 2");
    SwitchOrganization("Hillside Orchard");
    SeeNo("Finding");
    SeeNo("Aphids on bench 2");
    See("Scan");
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(Find<InspectionTaskCreationWorkflow>()->IsWorkflowActive());
}

TEST_F(Findings, APhotoThatFailsAfterASwitchIsToldOnlyInItsOwnOrganization)
{
    TapFinding(102);
    See("Aphids on bench 2");
    sandbox.AddFault({.operation = "upload", .hold = true, .status = 403});
    Tap("Add photo");
    WaitForRequest("upload");
    SwitchOrganization("Hillside Orchard");
    TakeToasts();

    sandbox.Release();
    WaitUntil("the refused upload", [this] { return log.Contains("Upload failed"); });
    EXPECT_EQ(TakeToasts(), QStringList());
    SwitchOrganization("Green Valley Farm");
    EXPECT_THAT(SeeToast("Request Error").toStdString(),
                testing::MatchesRegex("inspection_photo_.* was not uploaded.*"));
}

} // namespace
} // namespace Tillora
