/*
 * Runs the form for a new facility, from its first validation to the backend's answer. `OnEnable`
 * finds the validators and connects the inputs and type cards, and `Setup` then clears the form.
 * Each validation change recomputes whether the button can be pressed, and `CallCreateFacility`
 * checks that flag before it starts the request. After a success the sensor panel takes this
 * page's place.
 */
#include "features/facilities/creation/CreateFacilityPage.h"

#include "backend/RequestFailure.h"
#include "backend/requests/ProjectRequests.h"
#include "core/EventBus.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/ValidationFeedback.h"

namespace Tillora {

void CreateFacilityPage::OnEnable()
{
    // `Setup` dereferences both validators, so it must not run before they are looked up here.
    nameValidator = facilityNameInput->GetComponent<InputFieldValidator>();
    descriptionValidator = facilityDescriptionInput->GetComponent<InputFieldValidator>();
    Listen(nameValidator->OnValidationStateChanged, &CreateFacilityPage::HandleNameValidationCheck);
    Listen(descriptionValidator->OnValidationStateChanged, &CreateFacilityPage::HandleDescriptionValidationCheck);
    Listen(greenHouseCard->OnClicked, [this] { SelectFacilityType(FacilityType::greenhouse); });
    Listen(animalFarmCard->OnClicked, [this] { SelectFacilityType(FacilityType::animal_farm); });
    Listen(openFieldCard->OnClicked, [this] { SelectFacilityType(FacilityType::open_field); });
}

void CreateFacilityPage::Setup()
{
    ResetUIState();
    SelectFacilityType(FacilityType::greenhouse);
}

void CreateFacilityPage::ResetUIState()
{
    facilityNameInput->SetText({});
    facilityDescriptionInput->SetText({});
    ForceInitialValidation();
}

void CreateFacilityPage::ForceInitialValidation()
{
    nameValidator->ForceValidateCurrentText();
    descriptionValidator->ForceValidateCurrentText();
    // The handlers are called directly, so the messages and the button are brought up to date
    // whether or not the forced validation raised an event.
    HandleNameValidationCheck();
    HandleDescriptionValidationCheck();
}

void CreateFacilityPage::ShowValidation(const InputFieldValidator& validator)
{
    validator.GetComponent<ValidationFeedback>()->Show();
    // Both validators count, whichever one changed: a valid name with an invalid description keeps
    // the button off.
    Set(createFacilityButton, nameValidator->IsValid() && descriptionValidator->IsValid());
}

void CreateFacilityPage::SelectFacilityType(FacilityType type)
{
    selectedFacilityType = type;
    greenHouseCard->SetSelected(type == FacilityType::greenhouse);
    animalFarmCard->SetSelected(type == FacilityType::animal_farm);
    openFieldCard->SetSelected(type == FacilityType::open_field);
}

void CreateFacilityPage::CallCreateFacility()
{
    if (createFacilityButton)
        CreateFacilityAsync();
    else
        NotifyNegative("Validation Error", "Facility name or description is not valid!");
}

Async<bool> CreateFacilityPage::CreateFacilityAsync()
{
    // The turn stays in a local until the coroutine ends, so a second press during a running
    // request gets none and leaves here, before any loading overlay or request.
    const auto turn = creating.Take();
    if (!turn)
        co_return false;
    ShowLoading();
    try {
        const auto result = co_await ProjectRequests::CreateProject(
            {.name = facilityNameInput->Text(), .description = Engine::NonEmpty(facilityDescriptionInput->Text())});
        const FailureReport report{.text = "Project Creation Failed"};
        if (!Accepted(result, &CreateProjectResponseData::Response, report))
            co_return false;
        const auto& project = result.ResponseData->Response->Project;
        // An accepted answer can still lack the project; the throw sends that case to the same
        // failure report as other exceptions.
        if (!project)
            throw std::runtime_error("The answer holds no project");
        Log::Info("New Project Created: {0}", project->Id);
    } catch (const std::exception& error) {
        ReportFailure({.ErrorMessage = error.what()}, {.text = "Facility Creation Failed"});
        co_return false;
    }

    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    HideLoading();
    NotifyPositive("Facility Created", "Your facility has been created successfully.");
    // The page may have been destroyed while the request ran. The refresh and the notification
    // above don't need it, but its panel and node do.
    if (!IsDestroyed()) {
        facilitySensorActivationPanel->SetNodeActive(true);
        SetNodeActive(false);
    }
    co_return true;
}

} // namespace Tillora
