// Renaming, describing and deleting a facility.
#include "backend/RequestFailure.h"
#include "backend/SaveOutcome.h"
#include "backend/requests/ProjectRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "features/tasks/fields/EditedText.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/ValidationFeedback.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {
namespace {

// Expects the validator on the same node as the input; the callers use the result without a null
// check.
Ref<InputFieldValidator> ValidatorOf(const Ref<Engine::InputField>& input)
{
    return input->GetComponent<InputFieldValidator>();
}

Ref<EditedText> EditorOf(const Ref<Engine::InputField>& input)
{
    return input->GetComponent<EditedText>();
}

// Merges an answer into a stored facility only if the ids match, since another facility may have
// been opened while the request ran. Fields not listed here, such as `GlbUrl` and `CreatedAt`,
// keep their loaded values.
void TakeUpdate(ProjectDetailsData& facility, const ProjectData& updated)
{
    if (facility.Id != updated.Id)
        return;
    facility.Name = updated.Name;
    facility.Description = updated.Description;
    facility.Status = updated.Status;
    facility.GlbStatus = updated.GlbStatus;
    facility.MetadataStatus = updated.MetadataStatus;
    facility.UpdatedAt = updated.UpdatedAt;
}

} // namespace

// Connects the two inputs once per enabling. Only the name has a validation handler here, while
// the end of an edit in either input leads to a save.
void FacilityDashboardLogic::ListenToEdits()
{
    Listen(ValidatorOf(facilityText)->OnValidationStateChanged,
           &FacilityDashboardLogic::HandleFacilityTitleValidationCheck);
    Listen(EditorOf(facilityText)->OnEdited, &FacilityDashboardLogic::UpdateFacilityWithTitle);
    Listen(EditorOf(descriptionText)->OnEdited, &FacilityDashboardLogic::UpdateFacilityWithDescription);
}

void FacilityDashboardLogic::LoadInputs()
{
    // The page is reused for other facilities, so both forms are emptied first; otherwise the same
    // two inputs would be registered again on each load.
    inputFieldValidationForm.Clear();
    inputTrackerForm.Clear();
    EditorOf(facilityText)->Show(currentFacilityData.Name);
    EditorOf(descriptionText)->Show(currentFacilityData.Description);
    for (const auto& input : {facilityText, descriptionText}) {
        inputFieldValidationForm.Add(ValidatorOf(input));
        inputTrackerForm.RegisterTrackable(EditorOf(input));
    }
    // Runs after the texts are set and the validators added, so the first validity describes the
    // loaded facility and not what the inputs held before.
    inputFieldValidationForm.ForceUpdateAllValidators();
}

/// The name shows its message even before it has been touched.
void FacilityDashboardLogic::HandleFacilityTitleValidationCheck() const
{
    facilityText->GetComponent<ValidationFeedback>()->Show();
}

Async<> FacilityDashboardLogic::UpdateFacilityWithTitle(QString text)
{
    if (!inputFieldValidationForm.IsValid()) {
        Log::Info("Title is invalid, reverting.");
        // Nothing is sent in this case, and the editor goes back to its baseline text.
        EditorOf(facilityText)->Revert();
        co_return;
    }
    Log::Info("Saving new facility title: {0}", text);
    if (!co_await SaveInput(facilityText, &UpdateFacilityPayload::name))
        co_return;
    // Raised only after a successful save. It needs nothing from this page, so it comes before the
    // check for destruction.
    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    if (!IsDestroyed()) // the card of a facility without spaces bears its name
        InitializeSpaceCards(GetSpaceOnlyGroups(currentFacilityData.Id), *spaceCardContainer);
}

Async<> FacilityDashboardLogic::UpdateFacilityWithDescription(QString text)
{
    Log::Info("Saving new facility description: {0}", text);
    co_await SaveInput(descriptionText, &UpdateFacilityPayload::description);
}

/// The editor takes the answer: what was saved becomes its baseline, and after a refusal it shows what the backend
/// keeps again. A text whose answer was lost stays, and the next edit's end sends it again.
Async<bool> FacilityDashboardLogic::SaveInput(Ref<Engine::InputField> input,
                                              std::optional<QString> UpdateFacilityPayload::* field)
{
    // The editor and the text are taken before the wait. The user may type on while the request
    // runs, and the answer must be matched with the text that was sent, not with what the input
    // holds later.
    const Ref editor = EditorOf(input);
    const QString text = input->Text();
    editor->MarkSent();
    UpdateFacilityParams params{.Filter = {currentFacilityData.Id}};
    // `field` picks the one member to fill. With `&UpdateFacilityPayload::name`, only the name is
    // set and the description stays an empty optional, so each input saves on its own.
    params.Input.*field = text;

    const auto outcome = co_await UpdateFacility(params);
    // The editor may be gone by now, or the page may show another facility. In that case the
    // answer must not alter the new facility's text; the outcome is still returned to the caller.
    if (editor && currentFacilityData.Id == params.Filter.facilityID)
        editor->Answer(outcome, text);
    co_return outcome == SaveOutcome::Saved;
}

Async<SaveOutcome> FacilityDashboardLogic::UpdateFacility(UpdateFacilityParams params)
{
    ShowLoading();
    const auto result = co_await ProjectRequests::UpdateProject({
        .Filter = {params.Filter.facilityID},
        .Input = {.name = params.Input.name, .description = params.Input.description},
    });
    const FailureReport report{.logPrefix = "Failed to update the project: ",
                               .refusal = "The change could not be saved."};
    if (!Accepted(result, &UpdateProjectResponseData::Project, report))
        co_return OutcomeOf(result, false);

    HideLoading();
    NotifyPositive("Request Success", "Project Updated Successfully");
    // The facility is held twice, by this page and by the session's data. Both take the answer, so
    // that reopening the page from the stored copy doesn't bring back the old name. The stored
    // copy may belong to another project, which the id check in `TakeUpdate` leaves alone.
    TakeUpdate(currentFacilityData, *result.ResponseData->Project);
    if (auto& stored = Data().CurrentProjectDetails)
        TakeUpdate(*stored, *result.ResponseData->Project);
    co_return SaveOutcome::Saved;
}

// Only asks; the deletion itself starts in `OnDeleteFacilityConfirmed`. Without a popup manager
// nothing happens, so a facility is not deleted unasked.
void FacilityDashboardLogic::DeleteFacilityCall()
{
    if (auto* popups = PopupGlobalManager::Instance.Get()) {
        popups->CreatePopupConfirm("Delete Project", "Do you want to delete this project?", PopupConfirmType::YesNo,
                                   "Yes", "No");
        // Subscribed for a single answer, so that closing a later popup doesn't reach the deletion
        // again.
        popups->PopupConfirmClosed.Once(this, &FacilityDashboardLogic::OnDeleteFacilityConfirmed);
    }
}

void FacilityDashboardLogic::OnDeleteFacilityConfirmed(bool isConfirmed)
{
    if (isConfirmed)
        DeleteProject();
}

Async<> FacilityDashboardLogic::DeleteProject()
{
    ShowLoading();
    const auto result = co_await ProjectRequests::DeleteProject({currentFacilityData.Id});
    // A refused or failed request ends here, with the page still open and the facility's data
    // untouched.
    if (!Accepted(result, &DeleteProjectResponseData::Ok, {.text = LostConnectionText}))
        co_return;

    HideLoading();
    NotifyPositive("Success", "Project Deleted");
    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    // The page may have been destroyed during the request; closing it would then touch a dead
    // object.
    if (!IsDestroyed())
        Close();
}

} // namespace Tillora
