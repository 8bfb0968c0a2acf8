// Renaming, describing and deleting a facility.
#include "backend/RequestFailure.h"
#include "backend/requests/ProjectRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/ValidationFeedback.h"
#include "toolkit/popups/PopupGlobalManager.h"
#include "toolkit/tracking/InputFieldChangeTracker.h"

namespace Tillora {
namespace {

Ref<InputFieldValidator> ValidatorOf(const Ref<Engine::InputField>& input)
{
    return input->GetComponent<InputFieldValidator>();
}

Ref<InputFieldChangeTracker> TrackerOf(const Ref<Engine::InputField>& input)
{
    return input->GetComponent<InputFieldChangeTracker>();
}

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

void FacilityDashboardLogic::ListenToEdits()
{
    Listen(ValidatorOf(facilityText)->OnValidationStateChanged,
           &FacilityDashboardLogic::HandleFacilityTitleValidationCheck);
    Listen(TrackerOf(facilityText)->OnDirtyStateChanged, &FacilityDashboardLogic::UpdateFacilityWithTitle);
    Listen(TrackerOf(descriptionText)->OnDirtyStateChanged, &FacilityDashboardLogic::UpdateFacilityWithDescription);
}

void FacilityDashboardLogic::LoadInputs()
{
    inputFieldValidationForm.Clear();
    inputTrackerForm.Clear();
    facilityText->SetText(currentFacilityData.Name);
    descriptionText->SetText(currentFacilityData.Description);
    for (const auto& input : {facilityText, descriptionText}) {
        inputFieldValidationForm.Add(ValidatorOf(input));
        inputTrackerForm.RegisterTrackable(TrackerOf(input));
    }
    inputTrackerForm.RefreshAllTrackables();
    inputFieldValidationForm.ForceUpdateAllValidators();
}

/// The name shows its message even before it has been touched.
void FacilityDashboardLogic::HandleFacilityTitleValidationCheck() const
{
    facilityText->GetComponent<ValidationFeedback>()->Show();
}

Async<> FacilityDashboardLogic::UpdateFacilityWithTitle(bool isDirty)
{
    if (!isDirty)
        co_return;
    if (!inputFieldValidationForm.IsValid()) {
        Log::Info("Title is invalid, reverting.");
        facilityText->SetText(TrackerOf(facilityText)->initialValue);
        TrackerOf(facilityText)->IsDirty = false;
        co_return;
    }
    Log::Info("Saving new facility title: {0}", facilityText->Text());
    if (!co_await SaveInput(facilityText, &UpdateFacilityPayload::name))
        co_return;
    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    if (!IsDestroyed()) // the card of a facility without spaces bears its name
        InitializeSpaceCards(GetSpaceOnlyGroups(currentFacilityData.Id), *spaceCardContainer);
}

Async<> FacilityDashboardLogic::UpdateFacilityWithDescription(bool isDirty)
{
    if (!isDirty)
        co_return;
    Log::Info("Saving new facility description: {0}", descriptionText->Text());
    co_await SaveInput(descriptionText, &UpdateFacilityPayload::description);
}

/// What was saved becomes the baseline. After a failure the text stays, and the next edit's end sends it again.
Async<bool> FacilityDashboardLogic::SaveInput(Ref<Engine::InputField> input,
                                              std::optional<QString> UpdateFacilityPayload::* field)
{
    const Ref tracker = TrackerOf(input);
    const QString text = input->Text();
    UpdateFacilityParams params{.Filter = {currentFacilityData.Id}};
    params.Input.*field = text;

    const bool saved = co_await UpdateFacility(params);
    if (tracker && currentFacilityData.Id == params.Filter.facilityID) {
        if (saved)
            tracker->initialValue = text;
        tracker->IsDirty = false;
    }
    co_return saved;
}

Async<bool> FacilityDashboardLogic::UpdateFacility(UpdateFacilityParams params)
{
    ShowLoading();
    const auto result = co_await ProjectRequests::UpdateProject({
        .Filter = {params.Filter.facilityID},
        .Input = {.name = params.Input.name, .description = params.Input.description},
    });
    const QString reason = result.IsSuccess ? "The project was not updated." : result.ErrorMessage;
    if (!Accepted(result, &UpdateProjectResponseData::Project, {.text = reason, .alwaysNotify = true}))
        co_return false;

    HideLoading();
    NotifyPositive("Request Success", "Project Updated Successfully");
    TakeUpdate(currentFacilityData, *result.ResponseData->Project);
    if (auto& stored = Data().CurrentProjectDetails)
        TakeUpdate(*stored, *result.ResponseData->Project);
    co_return true;
}

void FacilityDashboardLogic::DeleteFacilityCall()
{
    if (auto* popups = PopupGlobalManager::Instance.Get()) {
        popups->CreatePopupConfirm("Delete Project", "Do you want to delete this project?", PopupConfirmType::YesNo,
                                   "Yes", "No");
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
    if (!Accepted(result, &DeleteProjectResponseData::Ok, {.alwaysNotify = true}))
        co_return;

    HideLoading();
    NotifyPositive("Success", "Project Deleted");
    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    if (!IsDestroyed())
        Close();
}

} // namespace Tillora
