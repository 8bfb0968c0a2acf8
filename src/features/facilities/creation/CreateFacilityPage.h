/*
 * Declares the form that creates a facility from a name, an optional description and a choice
 * among three type cards. QML supplies the inputs, cards and follow-up panel through properties,
 * while the validators are looked up on the inputs when the page is enabled. The validation
 * handlers keep one flag current, and that flag decides whether a press leads to a request.
 */
#pragma once

#include "engine/widgets/InputField.h"
#include "features/facilities/creation/FacilitySensorActivationPanel.h"
#include "records/facilities/FacilityOperations.h"
#include "toolkit/input/InputFieldValidator.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

/// The form for a new facility. Activate it, then call `Setup`.
class CreateFacilityPage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* facilityNameInput MEMBER facilityNameInput)
    Q_PROPERTY(Engine::InputField* facilityDescriptionInput MEMBER facilityDescriptionInput)
    Q_PROPERTY(Tillora::FacilityOptionCard* greenHouseCard MEMBER greenHouseCard)
    Q_PROPERTY(Tillora::FacilityOptionCard* animalFarmCard MEMBER animalFarmCard)
    Q_PROPERTY(Tillora::FacilityOptionCard* openFieldCard MEMBER openFieldCard)
    Q_PROPERTY(Tillora::FacilitySensorActivationPanel* facilitySensorActivationPanel MEMBER
                   facilitySensorActivationPanel)
    /// Whether it can be pressed.
    Q_PROPERTY(bool createFacilityButton MEMBER createFacilityButton NOTIFY changed)

public:
    Q_INVOKABLE void Setup();
    // Selects exactly one of the three cards, since each is compared with the same `type`.
    void SelectFacilityType(FacilityType type);
    Q_INVOKABLE void CallCreateFacility();
    Q_INVOKABLE void OnBackButtonClicked() { SetNodeActive(false); }

    /// Stays on the page: the backend's facilities have no type.
    FacilityType selectedFacilityType = FacilityType::greenhouse;

protected:
    void OnEnable() override;

private:
    void ResetUIState();
    void ForceInitialValidation();
    // This handler and the next differ only in whose message they show; the button depends on both
    // fields either way.
    void HandleNameValidationCheck() { ShowValidation(*nameValidator); }
    void HandleDescriptionValidationCheck() { ShowValidation(*descriptionValidator); }
    void ShowValidation(const InputFieldValidator& validator);
    Async<bool> CreateFacilityAsync();

    Ref<Engine::InputField> facilityNameInput;
    Ref<Engine::InputField> facilityDescriptionInput;
    // Null until `OnEnable` has run.
    Ref<InputFieldValidator> nameValidator;
    Ref<InputFieldValidator> descriptionValidator;
    Ref<FacilityOptionCard> greenHouseCard;
    Ref<FacilityOptionCard> animalFarmCard;
    Ref<FacilityOptionCard> openFieldCard;
    Ref<FacilitySensorActivationPanel> facilitySensorActivationPanel;
    // Starts off, so nothing can be sent before the first validation.
    bool createFacilityButton = false;
    // Lets one creation run at a time, so repeated presses don't create the facility twice.
    OneAtATime creating;
};

} // namespace Tillora
