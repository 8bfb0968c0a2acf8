/*
 * Describes three writes made in the AR scene as rows of `Action`: filing a finding, adding a
 * photo to it and placing a sensor. The steps build on each other, as the photo needs a finding
 * that has been filed first. ARActions() hands the rows to the fault journeys, which run `open`
 * and `start`, then `retry` or `leave` depending on the fault, and count the result with
 * `timesDone` in the sandbox's tables.
 */
#include "journeys/faults/Action.h"

#include "features/ar/inspection/finding/InspectionMediaGallery.h"
#include "features/ar/inspection/markers/InspectionMarkerManager.h"

namespace Testing {
namespace {

using namespace Tillora;

/// The findings' markers in the scene.
int Findings()
{
    // Empty entries and inactive markers are left out, so only what is active in the scene counts.
    return int(std::ranges::count_if(Journey::Find<InspectionMarkerManager>()->Spawner().SpawnedMarkers(),
                                     [](const auto& marker) { return marker && marker->IsActiveInHierarchy(); }));
}

/// In Main Hall, on the task with two findings, with a new finding's marker placed in the aisle.
void PlaceFinding(ARJourney& journey)
{
    journey.PlaceFindingAt({0.4f, 0, -3.5f});
}

void OpenInspection(ARJourney& journey)
{
    journey.StartSignedIn();
    journey.EnterAR();
    journey.Scan(1);
    journey.Tap("Field Inspection");
    journey.Tap("Inspect the tomato rows");
    // Both stored findings have to be there before a journey goes on. Otherwise their load could
    // still be running when the fault is set, or a new marker could be taken for one of them.
    journey.WaitUntil("the findings", [] { return Findings() == 2; });
}

// Filling in the title is what sends CreateTasks; no button has to be tapped after it.
void NameFinding(Journey& journey)
{
    journey.Fill("Title", "Cracked pane");
}

// Waits for the request that stores the position as well as for the panel, so a step that follows
// works on a finding that is filed.
void SeeFindingFiled(Journey& journey)
{
    journey.WaitForRequest("SetTaskPosition");
    journey.See("Description");
}

// A failure leaves the user without the new marker, so `retry` begins by placing one again,
// whereas `start` only has to name the one that `open` placed.
const Action FileFinding{
    .name = "FileFinding",
    .operation = "CreateTasks",
    .member = "createTask",
    .open =
        [](ARJourney& journey) {
            OpenInspection(journey);
            PlaceFinding(journey);
        },
    .start = NameFinding,
    .retry =
        [](ARJourney& journey) {
            PlaceFinding(journey);
            NameFinding(journey);
        },
    .seeDone = SeeFindingFiled,
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered =
        [](Journey& journey) {
            // The user has left AR by now, so the sandbox's table is asked instead of the screen.
            // One row is enough to end the wait; that there is no second one is for `timesDone` to
            // show.
            journey.WaitUntil("the finding's task",
                              [&] { return RowsWith(journey.sandbox.State(), "tasks", "title", "Cracked pane") > 0; });
        },
    .timesDone = [](const auto& state) { return RowsWith(state, "tasks", "title", "Cracked pane"); },
};

/// The attachments of the backend that the finding panel's camera took.
int FindingPhotos(const Engine::Json::Value& state)
{
    // Rows without a name, or with one that is not a string, are passed over. A row named
    // "inspection_photo_1.jpg" counts, one named "plan.pdf" does not.
    return int(std::ranges::count_if(state["attachments"].Tree().as_array(), [](const auto& row) {
        const auto* name = row.as_object().if_contains("name");
        return name && name->is_string() && name->as_string().starts_with("inspection_photo_");
    }));
}

void SeePhotoUploaded(Journey& journey)
{
    journey.WaitForRequest("upload");
    journey.WaitUntil("the photo to be uploaded", [] {
        // The gallery is looked up anew at each check. The count is tested first, because an empty
        // gallery would otherwise be asked for the item at -1. The last item is the photo just
        // taken, and it spins until its upload is done.
        const auto* photos = Journey::Find<InspectionMediaGallery>()->Items();
        const auto spinning = [&](int index) { return photos->At<InspectionMediaItem>(index)->property("spinning"); };
        return photos->Count() > 0 && !spinning(photos->Count() - 1).toBool();
    });
}

// The finding is filed within `open`, before the fault is set, so only the photo's own request
// meets it.
const Action AddFindingPhoto{
    .name = "AddFindingPhoto",
    .operation = "CreateTaskAttachment",
    .member = "createTaskAttachment",
    .open =
        [](ARJourney& journey) {
            OpenInspection(journey);
            PlaceFinding(journey);
            NameFinding(journey);
            SeeFindingFiled(journey);
        },
    .start = [](Journey& journey) { journey.Tap("Add photo"); },
    .retry = [](Journey& journey) { journey.Tap("Add photo"); },
    .seeDone = SeePhotoUploaded,
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered = [](Journey& journey) { journey.WaitForRequest("upload"); },
    .timesDone = FindingPhotos,
};

/// Spots on the floor of the greenhouse's aisle.
const QVector3D Aisle{0, 0, -7};

// The first try starts with the sensor ready to be confirmed. After a failure that is no longer
// so, and `retry` has to tap "Place" before "Confirm".
const Action PlaceSensor{
    .name = "PlaceSensor",
    .operation = "SetDevicePosition",
    .member = "setDevicePosition",
    .open =
        [](ARJourney& journey) {
            journey.OpenSensorInAR("Climate South");
            journey.Scan(1);
            journey.See("Not Placed");
            journey.LookDownAt(Aisle);
        },
    .start = [](Journey& journey) { journey.Tap("Confirm"); },
    .retry =
        [](Journey& journey) {
            journey.Tap("Place");
            journey.Tap("Confirm");
        },
    .seeDone = [](Journey& journey) { journey.SeeToast("Sensor Placed"); },
    .leave = [](ARJourney& journey) { journey.LeaveAR(); },
    .seeAnswered =
        [](ARJourney& journey) {
            journey.WaitUntil("the stored position", [&] { return journey.StoredSensorPosition(2).has_value(); });
        },
    .timesDone =
        [](const auto& state) {
            // `open` has seen "Not Placed", so a sensor stored once gives 1, and a second scene
            // object made for it by a repeated request would give 2. Scene objects with another
            // source, or with none, are passed over.
            return int(std::ranges::count_if(state["sceneObjects"].Tree().as_array(), [](const auto& object) {
                const auto* source = object.as_object().if_contains("sourceID");
                return source && source->is_string() && source->as_string() == Sandbox::SeedId(6, 2).toStdString();
            }));
        },
};

} // namespace

std::vector<Action> ARActions()
{
    return {FileFinding, AddFindingPhoto, PlaceSensor};
}

} // namespace Testing
