/*
 * Fills the organization page from the shared data and opens its facilities.
 * InitializeOrganizationPage runs at the start and on each refresh of this scene; it shows the
 * stored organization, then has RetrieveProjects load the facilities and build a card for each. A
 * card click or an outside request leads to RetrieveProjectDetails, which fills the CurrentProject
 * fields of the shared data before it opens the facility dashboard. Since answers arrive later,
 * each coroutine checks that the page still exists before it touches it.
 */
#include "features/organizations/dashboard/OrganizationDashboard.h"

#include "backend/requests/ProjectDashboardRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/tween/Tween.h"
#include "features/facilities/cards/FacilityCardOutline.h"
#include "session/OrganizationLoading.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void OrganizationDashboard::OnEnable()
{
    Listen(memberListViewManager->OnListViewOpened, &OrganizationDashboard::InitializeMemberData);
    Listen(memberListViewManager->OnDataSelected, &OrganizationDashboard::HandleMemberSelected);
    Listen(Bus().SceneHandlerEvents.RefreshScene, &OrganizationDashboard::CheckRefreshScene);
    Listen(Bus().OverlayEvents.OnWorkerViewModeChanged, &OrganizationDashboard::OnWorkerViewModeChanged);
    Listen(Bus().OrganizationEvents.OnRequestFacilityDashboard, &OrganizationDashboard::HandleRequestFacilityDashboard);
    // The event reports changes only, so the mode already in force is applied by hand.
    OnWorkerViewModeChanged(Data().IsWorkerViewMode);
}

void OrganizationDashboard::InitializeOrganizationPage()
{
    HideLoading();
    const auto& data = Data();
    if (!data.currentOrganization)
        return;
    OrganizationData& organization = *data.currentOrganization;
    // The id is empty on the first showing, when there is nothing to drop. Refreshing the same
    // organization leaves its open panels alone.
    if (!shownOrganizationId.isEmpty() && shownOrganizationId != organization.Id)
        DropPreviousOrganization();
    shownOrganizationId = organization.Id;

    Display(organization);
    Set(description, organization.Description);
    Set(isPublic, organization.IsPublic);
    Set(organizationMemberTxt, QString::number(data.OrganizationRelatedData.Members.size()));
    Set(organizationTasksNumberTxt, QString::number(data.OrganizationRelatedData.TasksCount));
    Set(isOwner, data.IsUserOwnerOfOrganization());
    Set(tasksPanelButton, !data.IsWorkerViewMode);
    Set(createFacilityButton, false);
    RetrieveProjects();
}

/// What still shows the organization before would now send its changes to the new one.
void OrganizationDashboard::DropPreviousOrganization()
{
    editOrganizationPanel->SetNodeActive(false);
    createFacilityPanel->SetNodeActive(false);
    facilityDashboard->Close();
    emptyStateCardLogic->Load().Begin();
    facilityCardContainer.Clear();
}

void OrganizationDashboard::CheckRefreshScene(SceneName scene)
{
    if (scene != SceneName::OrganizationScene)
        return;
    Log::Info("Refreshing Organization Scene");
    InitializeOrganizationPage();
}

void OrganizationDashboard::OnWorkerViewModeChanged(bool isWorkerViewMode)
{
    Set(tasksPanelButton, !isWorkerViewMode);
    Set(createFacilityButton, !isWorkerViewMode);
}

void OrganizationDashboard::OpenTasksPanel() const
{
    // Tweens are stopped before the switch, so that none runs on while the scene changes.
    Engine::Tween::KillAll();
    SwitchTo(SceneName::TaskScene);
}

void OrganizationDashboard::UpdateOrganization() const
{
    editOrganizationPanel->SetNodeActive(true);
    editOrganizationPanel->Setup(Data().currentOrganization);
}

void OrganizationDashboard::CreateFacility() const
{
    createFacilityPanel->SetNodeActive(true);
    createFacilityPanel->Setup();
}

Async<> OrganizationDashboard::RetrieveProjects()
{
    // If a refresh starts load 2 while load 1 waits, the answer to load 1 finds 1 != 2 and
    // returns. It does so before storing anything, so an older answer cannot overwrite the
    // facilities of the newer load.
    const int load = ++facilityLoads;
    ShowLoading();
    const auto result = co_await RequestOrganizationFacilities();
    if (IsDestroyed() || load != facilityLoads)
        co_return;
    // The store keeps them for the task fields and filters, which tell a failure as this page does.
    const bool loaded = StoreOrganizationFacilities(result, {.logPrefix = "Failed to retrieve projects: "});
    const auto& projects = Data().OrganizationRelatedData.Projects;
    emptyStateCardLogic->Setup("List is empty", "No projects found.");
    emptyStateCardLogic->Load().Follow(Data().FacilitiesLoad, projects.empty());
    if (!loaded)
        co_return;

    Log::Info("Successfully retrieved {0} projects.", projects.size());
    SetupProjectUI(projects);
    HideLoading();
}

void OrganizationDashboard::SetupProjectUI(const std::vector<ProjectData>& projects)
{
    Log::Info("Setting up {0} projects.", projects.size());
    facilityCardContainer.Reset([&] {
        for (const ProjectData& project : projects) {
            auto* card = facilityCardContainer.Add<FacilityCardOutline>();
            card->Setup(project);
            // Each handler holds its own copy of the project, so it does not depend on the stored
            // list, which the next load replaces.
            card->facilityCardOutlineButton.Add(this, [this, project] { RetrieveProjectDetails(project, false); });
        }
    });
}

// The project is taken by value because the coroutine uses it after the wait, when the list
// element that a caller passed may be gone.
Async<> OrganizationDashboard::RetrieveProjectDetails(ProjectData project, bool openTaskTab)
{
    ShowLoading();
    const auto result = co_await ProjectDashboardRequests().RetrieveProjectDashboard({
        .projectFilter = {.projectID = project.Id},
        .layersFilter = {.projectId = project.Id},
        .groupsFilter = {.projectId = project.Id},
        .projectId = project.Id,
    });
    if (IsDestroyed())
        co_return;
    // Checked ahead of the general failure below, because a deleted facility gets its own message
    // and also makes the list out of date.
    if (IsGone(result)) {
        // A colleague has deleted it: the list that still shows it is loaded again.
        ReportFailure(result, {.refusal = "The facility has been deleted."});
        co_return co_await RetrieveProjects();
    }
    if (!Accepted(result, &ProjectDashboardResponseData::Project, {.refusal = "The facility could not be loaded."}))
        co_return;
    Log::Info("Successfully retrieved project dashboard: {0}", project.Name);
    Log::Info("[ProjectDashboard] Project ID: {0}", project.Id);

    const auto& answer = *result.ResponseData;
    auto& data = Data();
    // Filled before the dashboard opens, so that what it shows can rely on these fields; the
    // sensor overview, for one, takes its cards from CurrentProjectDevices.
    data.CurrentProjectDetails = answer.Project;
    data.CurrentProjectLayers = answer.Layers.Items;
    data.CurrentProjectIfcTypeGroups = answer.IfcTypeGroups.Items;
    data.CurrentProjectIfcTypeSummaries = answer.ProjectIFCTypes.TypeSummaries;
    data.CurrentProjectDevices = answer.Devices;

    facilityDashboard->SetNodeActive(true);
    facilityDashboard->InitializeDashboard(*answer.Project, openTaskTab);
    HideLoading();
}

void OrganizationDashboard::HandleRequestFacilityDashboard(const QString& projectId, bool openTaskTab)
{
    const auto& projects = Data().OrganizationRelatedData.Projects;
    // Only facilities already loaded can be opened this way. An id that is not in the stored list
    // is logged and sends no request.
    const auto found = std::ranges::find(projects, projectId, &ProjectData::Id);
    if (found == projects.end())
        return Log::Warning("[OrganizationDashboard] Project with ID {0} not found in cache.", projectId);
    RetrieveProjectDetails(*found, openTaskTab);
}

} // namespace Tillora
