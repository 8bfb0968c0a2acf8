/*
 * Shows the state of the manipulator as a set of visible buttons and open panels, and passes taps
 * on to it, by direct calls or through the static manipulation events. The tap handlers open and
 * close panels but leave the button flags alone: those change in SetARUiBasedOnState, when the
 * manipulator reports a state.
 */
#include "features/ar/manipulation/controls/ARObjectManipulatorUi.h"

#include "features/ar/manipulation/controls/PickObjectsView.h"
#include "features/ar/manipulation/controls/PlacementSettingsView.h"

namespace Tillora {

void ARObjectManipulatorUi::OnEnable()
{
    Listen(ARObjectManipulator->OnNewManipulationState, &ARObjectManipulatorUi::SetARUiBasedOnState);
    Listen(ARObjectManipulator->OnModelOnItsWayChanged, [this] {
        SelectObjectUI->GetComponent<PickObjectsView>()->ShowOnItsWay(ARObjectManipulator->ModelOnItsWay());
    });
    // Brings the buttons in line with the state that the manipulator is already in, without
    // waiting for its next change.
    SetARUiBasedOnState(ARObjectManipulator->GetManipulationState());
}

void ARObjectManipulatorUi::SetARUiBasedOnState(ARSceneObjectManipulationStateEnum state)
{
    using enum ARSceneObjectManipulationStateEnum;
    PickNewObjectButton = state == Enabled || state == Selected;
    ConfirmSceneObjectPlacementButton = OpenPlacementSettingsButton = state == Editing;
    EditObjectButton = CancelObjectTapButton = state == Selected;
    DeleteObjectButton = state == Selected || state == Editing;
    // Panels are only closed here, never opened. In Editing, for example, the model list closes
    // while the settings panel stays as it was.
    if (state != Selected)
        OnObjectSelectBack();
    if (state != Editing)
        ToggleObjectPlaceSettings(false);
    emit changed();
}

void ARObjectManipulatorUi::ResetSettings()
{
    PlaceObjectSettingsUI->GetComponent<PlacementSettingsView>()->Init();
    ToggleObjectPlaceSettings(false);
}

void ARObjectManipulatorUi::OnObjectSelect()
{
    // Deselecting comes first: it can take the state out of Selected, and the handler for that
    // closes the very panel that is opened next.
    OnSceneObjectPlacementCancelTapButton();
    SelectObjectUI->SetActive(true);
    SelectObjectUI->GetComponent<PickObjectsView>()->CreateObjectCards(*ARObjectManipulator->ModelAssetsARList,
                                                                       ARObjectManipulator->ModelOnItsWay());
    ResetSettings();
}

void ARObjectManipulatorUi::OnSceneObjectPlacementConfirmPlace()
{
    ToggleObjectPlaceSettings(false);
    ARObjectManipulator->ConfirmSceneObjectPlacement();
}

void ARObjectManipulatorUi::OnSceneObjectPlacementEditButton()
{
    SceneObjectARManipulationEvents::OnObjectEditRequest.Raise();
    // An edit starts with the settings panel closed, showing offset 0 and the bottom face.
    ResetSettings();
}

void ARObjectManipulatorUi::OnSceneObjectPlacementDeleteButton() const
{
    SceneObjectARManipulationEvents::OnObjectDeleteRequest.Raise();
}

void ARObjectManipulatorUi::OpenSceneObjectPlacement() const
{
    SceneObjectARManipulationEvents::OnManipulationEnableRequest.Raise();
}

void ARObjectManipulatorUi::OnSceneObjectPlacementBack() const
{
    SceneObjectARManipulationEvents::OnManipulationDisableRequest.Raise();
}

} // namespace Tillora
