/*
 * Declares the page that ties together one facility's cards, editable texts, deletion and ways
 * into AR and the model viewer. `InitializeDashboard` sets `currentFacilityData`, and nearly
 * everything else reads it: card building, saving, deleting and the operations. Edits and
 * operations arrive through listeners that `OnEnable` connects, so the page must be enabled before
 * it can react. The methods are defined in three source files, grouped below by the file that
 * holds them.
 */
#pragma once

#include "engine/widgets/InputField.h"
#include "features/facilities/operations/InspectionTaskOverviewPage.h"
#include "features/facilities/operations/SensorOverviewPage.h"
#include "features/facilities/widgets/AnchorGroupManagerUI.h"
#include "features/facilities/widgets/TabSwitches.h"
#include "features/sensors/graphs/SensorDetailPanel.h"
#include "features/tasks/worker/WorkerTaskPannel.h"
#include "toolkit/input/InputFieldValidationForm.h"
#include "toolkit/sheets/PopupController.h"
#include "toolkit/tracking/InputChangeTrackerForm.h"
#include "toolkit/tracking/StoredValue.h"

namespace Tillora {

// A forward declaration is enough, since this header only names a pointer to the card; code that
// uses its members has to include the card's own header.
class FacilitySpaceCard;

/// The page of one facility: its spaces and sensors, or in worker view its spaces and today's tasks. The work on site
/// starts here. Activate it, then call `InitializeDashboard`.
class FacilityDashboardLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* facilityText MEMBER facilityText)
    Q_PROPERTY(Engine::InputField* descriptionText MEMBER descriptionText)
    Q_PROPERTY(Tillora::AnchorGroupManagerUI* anchorGroupManager MEMBER anchorGroupManager)
    Q_PROPERTY(Tillora::AnchorGroupManagerUI* anchorGroupCalibrationManager MEMBER anchorGroupCalibrationManager)
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)
    Q_PROPERTY(Engine::Panel* facilitySpaceOperationsPaneltoShow MEMBER facilitySpaceOperationsPaneltoShow)
    Q_PROPERTY(Tillora::InspectionTaskOverviewPage* inspectionTaskOverviewPage MEMBER inspectionTaskOverviewPage)
    Q_PROPERTY(Tillora::SensorOverviewPage* sensorOverviewPage MEMBER sensorOverviewPage)
    Q_PROPERTY(Tillora::CardContainer* spaceCardContainer MEMBER spaceCardContainer)
    Q_PROPERTY(Tillora::CardContainer* sensorCardContainer MEMBER sensorCardContainer)
    Q_PROPERTY(Tillora::SensorDetailPanel* sensorDetailPanel MEMBER sensorDetailPanel)
    Q_PROPERTY(QQuickItem* mainContentContainer MEMBER mainContentContainer)
    Q_PROPERTY(Engine::Panel* normalViewMode MEMBER normalViewMode)
    Q_PROPERTY(Engine::Panel* workerViewMode MEMBER workerViewMode)
    Q_PROPERTY(Tillora::WorkerTaskPannel* workerTaskPannel MEMBER workerTaskPannel)
    Q_PROPERTY(Tillora::WorkerViewFacilityTabContainer* workerViewTabContainer MEMBER workerViewTabContainer)
    Q_PROPERTY(QString facilityTypeText MEMBER facilityTypeText NOTIFY changed)
    /// Heads the sheet of operations.
    Q_PROPERTY(QString chosenSpaceName MEMBER chosenSpaceName NOTIFY changed)

public:
    using GroupPtr = std::shared_ptr<AnchorsGroup>;

    // Can be called again for another facility: the card containers it fills and the input forms
    // are emptied first. `openTaskTab` matters only in worker view, where it picks the task tab
    // over the spaces tab.
    void InitializeDashboard(const ProjectDetailsData& facilityData, bool openTaskTab);
    /// Also closes the pages that were opened from this one.
    void Close();
    Q_INVOKABLE void OnBackButtonClicked() { Close(); }
    Q_INVOKABLE void DeleteFacilityCall();

    /// Those with the most anchors first.
    static std::vector<GroupPtr> GetSpaceOnlyGroups(const QString& facilityId);

protected:
    void OnEnable() override;

private:
    // Empties the forms and group managers but leaves `currentFacilityData` as it is, so requests
    // still running can compare their facility's id with it.
    void Clear();
    // Shows exactly one of the two view panels and fills only that one; sensor cards belong to the
    // normal view, daily tasks to the worker view.
    void ApplyViewMode(const std::vector<GroupPtr>& groups, bool isWorkerView, bool openTaskTab);
    // `container` is the page's own in normal view and the spaces tab's in worker view.
    void InitializeSpaceCards(const std::vector<GroupPtr>& groups, CardContainer& container);
    // Returns a card that is wired to the sheet and to this page's handlers but still blank; the
    // caller must initialize it.
    FacilitySpaceCard* AddSpaceCard(CardContainer& container);
    void InitializeSensorCards();
    void InitializeWorkerTaskPanel() const { workerTaskPannel->InitializeDailyTasks(); }
    // `group` may be null, which stands for the whole facility.
    void SpaceCardClicked(const GroupPtr& group);

    // FacilityDashboardEditing.cpp
    void ListenToEdits();
    void LoadInputs();
    void HandleFacilityTitleValidationCheck() const;
    Async<> UpdateFacilityWithTitle(QString text);
    Async<> UpdateFacilityWithDescription(QString text);
    // Returns true only when the backend has saved the text. `field` names the payload member that
    // the input's text goes into.
    Async<bool> SaveInput(Ref<Engine::InputField> input, std::optional<QString> UpdateFacilityPayload::* field);
    // Takes its parameters by value, because a coroutine outlives the expression that called it
    // and a reference could dangle after the first wait.
    Async<SaveOutcome> UpdateFacility(UpdateFacilityParams params);
    void OnDeleteFacilityConfirmed(bool isConfirmed);
    Async<> DeleteProject();

    // FacilityDashboardOperations.cpp
    void ListenToOperations();
    bool HasAnchorsForCurrentProject() const;
    // Like `HasAnchorsForCurrentProject`, but also tells the user why the operation doesn't start.
    bool RequireAnchors() const;
    void HandleCalibrationOperationSelected() const;
    // With `directToAR` the inspection starts in AR at once; otherwise its overview page opens
    // first.
    void HandleFieldInspectionOperationSelected(bool directToAR) const;
    void HandleSensorPlacementOperationSelected() const;
    void HandleModelViewerOperationSelected() const;
    void HandleShowModelButtonClicked(const GroupPtr& group) const;

    // These references are assigned from QML through the properties above, and the methods use
    // most of them without a null check, so the QML side has to set them.
    Ref<Engine::InputField> facilityText;
    Ref<Engine::InputField> descriptionText;
    Ref<AnchorGroupManagerUI> anchorGroupManager;
    Ref<AnchorGroupManagerUI> anchorGroupCalibrationManager;
    Ref<PopupController> popupController;
    Ref<Panel> facilitySpaceOperationsPaneltoShow;
    Ref<InspectionTaskOverviewPage> inspectionTaskOverviewPage;
    Ref<SensorOverviewPage> sensorOverviewPage;
    Ref<CardContainer> spaceCardContainer;
    Ref<CardContainer> sensorCardContainer;
    Ref<SensorDetailPanel> sensorDetailPanel;
    Ref<QQuickItem> mainContentContainer;
    Ref<Panel> normalViewMode;
    Ref<Panel> workerViewMode;
    Ref<WorkerTaskPannel> workerTaskPannel;
    Ref<WorkerViewFacilityTabContainer> workerViewTabContainer;

    QString facilityTypeText;
    // Set when a space card is clicked, just before the sheet that it heads opens.
    QString chosenSpaceName;

    // Holds the validators of the name and description inputs; a title is saved only while this
    // form is valid.
    InputFieldValidationForm inputFieldValidationForm;
    InputChangeTrackerForm inputTrackerForm;
    // The page's own copy of the facility. Saves update it alongside the session's copy, so the
    // two must be kept in step.
    ProjectDetailsData currentFacilityData;
};

} // namespace Tillora
