/*
 * Declares the dashboard that ties the organization's details, facility cards and member list
 * together. QML supplies the panels and reads the properties, while the shared data remains the
 * source of what they show. OnEnable connects the events and OnStart fills the page for the first
 * time; later refreshes repeat that filling. Facility loads are numbered, and the id of the shown
 * organization is kept, so that a change of organization can be told from a plain refresh.
 */
#pragma once

#include "core/SceneName.h"
#include "engine/widgets/CardModel.h"
#include "features/facilities/creation/CreateFacilityPage.h"
#include "features/facilities/dashboard/FacilityDashboardLogic.h"
#include "features/organizations/forms/UpdateOrganizationPanel.h"
#include "features/shell/OrganizationDisplay.h"
#include "records/facilities/ProjectData.h"
#include "toolkit/feedback/EmptyStateCardLogic.h"
#include "toolkit/pickers/people/PeoplePickers.h"
#include "toolkit/sheets/PopupController.h"

namespace Tillora {

/// The first page after sign-in: the current organization, its facilities and its members.
class OrganizationDashboard : public Tillora::OrganizationDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::MemberListViewManager* memberListViewManager MEMBER memberListViewManager)
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)
    Q_PROPERTY(Tillora::UpdateOrganizationPanel* editOrganizationPanel MEMBER editOrganizationPanel)
    Q_PROPERTY(Tillora::FacilityDashboardLogic* facilityDashboard MEMBER facilityDashboard)
    Q_PROPERTY(Tillora::CreateFacilityPage* createFacilityPanel MEMBER createFacilityPanel)
    Q_PROPERTY(Tillora::EmptyStateCardLogic* emptyStateCardLogic MEMBER emptyStateCardLogic)
    Q_PROPERTY(Engine::CardModel* facilityCardContainer READ Cards CONSTANT)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString organizationMemberTxt MEMBER organizationMemberTxt NOTIFY changed)
    Q_PROPERTY(QString organizationTasksNumberTxt MEMBER organizationTasksNumberTxt NOTIFY changed)
    Q_PROPERTY(bool isPublic MEMBER isPublic NOTIFY changed)
    Q_PROPERTY(bool isOwner MEMBER isOwner NOTIFY changed)
    Q_PROPERTY(bool tasksPanelButton MEMBER tasksPanelButton NOTIFY changed)
    Q_PROPERTY(bool createFacilityButton MEMBER createFacilityButton NOTIFY changed)

public:
    Q_INVOKABLE void OpenTasksPanel() const;
    Q_INVOKABLE void UpdateOrganization() const;
    Q_INVOKABLE void CreateFacility() const;
    Q_INVOKABLE void DeleteOrganization() { ConfirmDelete("Do you want to delete this organization?"); }
    Q_INVOKABLE void LeaveOrganization() { ConfirmLeave(); }
    Engine::CardModel* Cards() { return &facilityCardContainer; }

    // Has to be set before the page is enabled, as OnEnable listens to its events without a check.
    Ref<MemberListViewManager> memberListViewManager;
    Ref<PopupController> popupController;
    Ref<UpdateOrganizationPanel> editOrganizationPanel;
    Ref<FacilityDashboardLogic> facilityDashboard;
    Ref<CreateFacilityPage> createFacilityPanel;
    Ref<EmptyStateCardLogic> emptyStateCardLogic;

    QString description;
    QString organizationMemberTxt;
    QString organizationTasksNumberTxt;
    bool isPublic = false;
    /// The owner may edit and delete the organization; everyone else may leave it.
    bool isOwner = false;
    // Both buttons stay hidden until OnEnable has applied the worker view mode.
    bool tasksPanelButton = false;
    bool createFacilityButton = false;

protected:
    void OnEnable() override;
    void OnStart() override { InitializeOrganizationPage(); }

private:
    // Does nothing beyond hiding the loading state when there is no current organization.
    void InitializeOrganizationPage();
    void DropPreviousOrganization();
    // Acts on a refresh of the organization scene and ignores those meant for other scenes.
    void CheckRefreshScene(SceneName scene);
    void OnWorkerViewModeChanged(bool isWorkerViewMode);

    // Facilities
    Async<> RetrieveProjects();
    void SetupProjectUI(const std::vector<ProjectData>& projects);
    // With `openTaskTab` the dashboard is told to open on its tasks; a click on a card passes
    // false.
    Async<> RetrieveProjectDetails(ProjectData project, bool openTaskTab);
    void HandleRequestFacilityDashboard(const QString& projectId, bool openTaskTab);

    // Membership
    void InitializeMemberData();
    // The membership coroutines take their arguments by value, so these stay valid across a wait
    // even if the caller's own are gone.
    Async<> HandleMemberSelected(std::optional<Member> member);
    Async<> RemoveMemberFromOrganization(Member member);
    Async<> ConfirmDelete(QString question);
    Async<> ConfirmLeave();
    Async<> MoveToNextOrganization();

    Engine::CardModel facilityCardContainer{this};
    // Empty until an organization has been shown; InitializeOrganizationPage compares it with the
    // current id before it overwrites it.
    QString shownOrganizationId;
    /// Counts the requests for the facilities, of which only the latest is shown.
    int facilityLoads = 0;
};

} // namespace Tillora
