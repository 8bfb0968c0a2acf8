/*
 * Builds the dashboard of one facility and takes it down again. `InitializeDashboard` stores the
 * facility, then fills the normal or the worker view, and loads the editable texts last. Space
 * cards are made for either view by the same method, which is handed the container to fill. Clicks
 * on a card flow back here and become the selected group that the operations use.
 */
#include "features/facilities/dashboard/FacilityDashboardLogic.h"

#include "core/DataManager.h"
#include "engine/widgets/ForceLayout.h"
#include "features/facilities/cards/FacilitySpaceCard.h"
#include "features/sensors/SensorCard.h"
#include "toolkit/sheets/ShowSpecificPopup.h"

namespace Tillora {

void FacilityDashboardLogic::OnEnable()
{
    ListenToEdits();
    ListenToOperations();
}

void FacilityDashboardLogic::InitializeDashboard(const ProjectDetailsData& facilityData, bool openTaskTab)
{
    Log::Info("[FacilityDashboard] InitializeDashboard called. IsWorkerViewMode = {0}", Data().IsWorkerViewMode);
    // Stored before anything is built, because the space cards and the inputs read this copy and
    // not the parameter.
    currentFacilityData = facilityData;
    Set(facilityTypeText, facilityData.Status.isEmpty() ? "Unknown" : facilityData.Status);
    ApplyViewMode(GetSpaceOnlyGroups(facilityData.Id), Data().IsWorkerViewMode, openTaskTab);
    LoadInputs();
    // Comes last, when the cards and texts that decide the size of the content are in place.
    Engine::ForceLayout(mainContentContainer);
}

void FacilityDashboardLogic::Close()
{
    SetNodeActive(false);
    inspectionTaskOverviewPage->SetNodeActive(false);
    sensorOverviewPage->SetNodeActive(false);
    sensorDetailPanel->SetNodeActive(false);
    Clear();
}

void FacilityDashboardLogic::Clear()
{
    // Drops the registered inputs and both group lists, so nothing of the closed facility stays
    // behind for the next one.
    inputFieldValidationForm.Clear();
    inputTrackerForm.Clear();
    anchorGroupManager->Clear();
    anchorGroupCalibrationManager->Clear();
}

std::vector<FacilityDashboardLogic::GroupPtr> FacilityDashboardLogic::GetSpaceOnlyGroups(const QString& facilityId)
{
    auto groups = Data().GetSpaceAnchorGroups(facilityId);
    // Sorted by anchor count, descending; the stable sort keeps the order of equal groups. Counts
    // of 2, 5 and 2 become 5, 2, 2, with the two equal groups in their former order.
    std::ranges::stable_sort(groups, std::greater(),
                             [](const GroupPtr& group) { return Data().AnchorsGroupToAnchorDataList(group).size(); });
    return groups;
}

void FacilityDashboardLogic::ApplyViewMode(const std::vector<GroupPtr>& groups, bool isWorkerView, bool openTaskTab)
{
    normalViewMode->SetActive(!isWorkerView);
    workerViewMode->SetActive(isWorkerView);
    if (!isWorkerView) {
        InitializeSpaceCards(groups, *spaceCardContainer);
        InitializeSensorCards();
        return;
    }
    InitializeWorkerTaskPanel();
    InitializeSpaceCards(groups, workerViewTabContainer->SpacesTab());
    if (openTaskTab)
        workerViewTabContainer->SelectTaskTab();
    else
        workerViewTabContainer->SelectSpacesTab();
}

void FacilityDashboardLogic::InitializeSpaceCards(const std::vector<GroupPtr>& groups, CardContainer& container)
{
    container.Clear();
    for (const GroupPtr& group : groups)
        AddSpaceCard(container)->Initialize(group);
    if (!groups.empty())
        return;

    // Without spaces there are two cases: a facility with a model gets one card for the whole of
    // it, and one without a model gets the empty message.
    if (currentFacilityData.GlbUrl.isEmpty())
        container.ShowEmptyState("No model available", "This project does not have a 3D model yet.");
    else
        AddSpaceCard(container)->InitializeWithoutAnchors(currentFacilityData.Name, currentFacilityData.CreatedAt);
}

FacilitySpaceCard* FacilityDashboardLogic::AddSpaceCard(CardContainer& container)
{
    auto* card = container.Add<FacilitySpaceCard>();
    // The popup component must sit on the card's own node, because `FacilitySpaceCard::Click`
    // looks for it there.
    card->GetNode()->AddComponent<ShowSpecificPopup>()->Setup(popupController, facilitySpaceOperationsPaneltoShow);
    card->SpaceCardButtonClicked.Add(this, &FacilityDashboardLogic::SpaceCardClicked);
    card->ShowModelButtonClicked.Add(this, &FacilityDashboardLogic::HandleShowModelButtonClicked);
    return card;
}

void FacilityDashboardLogic::SpaceCardClicked(const GroupPtr& group)
{
    Data().DesiredAnchorGroup = group;
    // The group is null when the card stands for the whole facility, whose name then heads the
    // sheet.
    Set(chosenSpaceName, group ? group->Name : currentFacilityData.Name);
}

void FacilityDashboardLogic::InitializeSensorCards()
{
    sensorCardContainer->Clear();
    // A copy, so the reordering below leaves the session's list as it was.
    DeviceList devices = Data().CurrentProjectDevices;
    if (devices.empty())
        return sensorCardContainer->ShowEmptyState("No sensors", "No sensors have been connected to this project yet.");

    // Moves weather stations to the front, whatever the case of their type, and keeps the order
    // within both parts: "Camera", "weatherstation", "Probe" becomes "weatherstation", "Camera",
    // "Probe".
    std::ranges::stable_partition(devices, [](const SharedDevice& device) {
        return device->Type.compare("WeatherStation", Qt::CaseInsensitive) == 0;
    });
    for (const SharedDevice& device : devices) {
        auto* card = sensorCardContainer->Add<SensorCard>();
        card->Initialize(device);
        card->SensorCardClickedWithData.Add(sensorDetailPanel.Get(), &SensorDetailPanel::Open);
    }
}

} // namespace Tillora
