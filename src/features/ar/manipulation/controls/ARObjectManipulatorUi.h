/*
 * Declares the component between the QML buttons of AR manipulation and the manipulator. QML calls
 * the invokable methods on taps and reads one flag for each button; the flags share a single
 * change signal, so one state change refreshes them together. The manipulator and both panels have
 * to be assigned before the component is enabled, because enabling it applies the current state to
 * them straight away.
 */
#pragma once

#include "features/ar/manipulation/ARSceneObjectManipulator.h"

namespace Tillora {

/// The buttons and panels of AR manipulation, which follow the manipulator's state.
class ARObjectManipulatorUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ARSceneObjectManipulator* manipulator MEMBER ARObjectManipulator)
    Q_PROPERTY(Engine::Panel* selectObjectUI MEMBER SelectObjectUI)
    Q_PROPERTY(Engine::Panel* placeObjectSettingsUI MEMBER PlaceObjectSettingsUI)
    // Whether each button shows.
    Q_PROPERTY(bool pickNewObjectButton MEMBER PickNewObjectButton NOTIFY changed)
    Q_PROPERTY(bool confirmSceneObjectPlacementButton MEMBER ConfirmSceneObjectPlacementButton NOTIFY changed)
    Q_PROPERTY(bool openPlacementSettingsButton MEMBER OpenPlacementSettingsButton NOTIFY changed)
    Q_PROPERTY(bool editObjectButton MEMBER EditObjectButton NOTIFY changed)
    Q_PROPERTY(bool cancelObjectTapButton MEMBER CancelObjectTapButton NOTIFY changed)
    Q_PROPERTY(bool deleteObjectButton MEMBER DeleteObjectButton NOTIFY changed)

public:
    Q_INVOKABLE void OnObjectSelect();
    // Runs on a tap on back, and also whenever the manipulator enters a state other than Selected.
    Q_INVOKABLE void OnObjectSelectBack() { SelectObjectUI->SetActive(false); }
    Q_INVOKABLE void OnSceneObjectPlacementConfirmPlace();
    // Reads the panel's own active flag instead of keeping a copy, so the toggle stays right after
    // a state change has closed the panel.
    Q_INVOKABLE void OnObjectSettingsToggle() { ToggleObjectPlaceSettings(!PlaceObjectSettingsUI->IsActive()); }
    Q_INVOKABLE void ToggleObjectPlaceSettings(bool shown) { PlaceObjectSettingsUI->SetActive(shown); }
    Q_INVOKABLE void OnSceneObjectPlacementEditButton();
    // A null object means that nothing is selected. The buttons follow once the manipulator
    // reports its new state.
    Q_INVOKABLE void OnSceneObjectPlacementCancelTapButton() { ARObjectManipulator->SetObjectSelected(nullptr); }
    Q_INVOKABLE void OnSceneObjectPlacementDeleteButton() const;
    Q_INVOKABLE void OpenSceneObjectPlacement() const;
    Q_INVOKABLE void OnSceneObjectPlacementBack() const;

    Ref<ARSceneObjectManipulator> ARObjectManipulator;
    Ref<Panel> SelectObjectUI;        ///< Holds a `PickObjectsView`.
    Ref<Panel> PlaceObjectSettingsUI; ///< Holds a `PlacementSettingsView`.
    // The flags start false, so no button shows until the first state is applied.
    bool PickNewObjectButton = false;
    bool ConfirmSceneObjectPlacementButton = false;
    bool OpenPlacementSettingsButton = false;
    bool EditObjectButton = false;
    bool CancelObjectTapButton = false;
    bool DeleteObjectButton = false;

protected:
    void OnEnable() override;

private:
    // Sets every flag from the state alone, whatever the previous state was.
    void SetARUiBasedOnState(ARSceneObjectManipulationStateEnum state);
    void ResetSettings();
};

} // namespace Tillora
