#pragma once

#include "core/LoadMark.h"
#include "core/SceneName.h"
#include "engine/runtime/Vocabulary.h"
#include "records/devices/DeviceData.h"
#include "records/facilities/IfcData.h"
#include "records/organizations/OrganizationData.h"
#include "records/organizations/OrganizationRelatedData.h"
#include "records/people/AuthData.h"
#include "records/people/UserData.h"
#include "records/scene/SceneOperations.h"
#include "records/tasks/AttachmentData.h"
#include "records/tasks/TaskRelatedData.h"

#include <deque>
#include <map>

namespace Tillora {

/// The part of the session store that ends with a log-out.
struct SessionData {
    AuthData Auth;
    Tillora::UserData UserData;
    OrganizationRelatedResponseData OrganizationRelatedData; ///< Of the current organization; empty without one.
    /// Of `OrganizationRelatedData.Projects`, which a load of their own fills.
    LoadMark FacilitiesLoad;
    Tillora::TaskRelatedData TaskRelatedData;
    SceneName CurrentScene = SceneName::OrganizationScene;
    std::vector<std::shared_ptr<OrganizationData>> organizations;
    /// Null once the user has left or deleted it.
    std::shared_ptr<OrganizationData> currentOrganization = std::make_shared<OrganizationData>();
    RetrieveSceneResponseData SceneData;
    QStringList ActiveStatusNames;
    DeviceList Devices;
    LoadMark DevicesLoad;

    // The facility that is open
    std::optional<ProjectDetailsData> CurrentProjectDetails;
    std::vector<LayerBackendData> CurrentProjectLayers;
    std::vector<IfcTypeGroupData> CurrentProjectIfcTypeGroups;
    std::vector<IFCTypeSummaryData> CurrentProjectIfcTypeSummaries;
    DeviceList CurrentProjectDevices;

    // What the AR scene and the model viewer are opened for
    std::shared_ptr<AnchorsGroup> DesiredAnchorGroup;
    std::shared_ptr<ISceneObjectData> SelectedModelViewerObject;
    std::shared_ptr<IAssetData> SelectedModelViewerAsset;
    QString SelectedProjectId;
    quint64 SourceTaskId = 0;
    std::shared_ptr<DeviceData> SelectedSensorDevice;
};

/// The signed-in session's data, in memory only. The handlers of backend results write it; every screen reads it.
///
/// The queries keep the store's order and never fail: what is not loaded, or a null argument, finds nothing.
class DataManager : public Engine::Component, public SessionData {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnchorPtr = std::shared_ptr<AnchorData>;
    using GroupPtr = std::shared_ptr<AnchorsGroup>;
    using ProviderPtr = std::shared_ptr<LocalizationProvider>;
    using SceneObjectPtr = std::shared_ptr<SceneObjectData>;
    using PlanPtr = std::shared_ptr<ProcedurePlanMetadata>;
    using PlanItems = std::vector<std::shared_ptr<ProcedurePlanItemMetadata>>;

    DataManager();
    ~DataManager() override;

    /// Forgets the user and all that was loaded for them.
    void ClearSession() { static_cast<SessionData&>(*this) = {}; }

    /// Outlasts a log-out.
    bool IsWorkerViewMode = false;
    /// By user: the comments that a sign-out which the user did not ask for kept from being sent, for that user's
    /// next sign-in in this run of the app. Never shown to another.
    std::map<QString, std::map<quint64, QString>> UnsentComments;
    /// At such a sign-out, before `ClearSession`. True when there were any.
    bool KeepUnsentComments();
    /// After a sign-in: the user's own comments that a sign-out kept become drafts again.
    void GiveBackUnsentComments();
    /// By task: the uploads that the backend does not yet report as ready, oldest first. The upload tracker, its
    /// only writer, empties it at a log-out.
    std::map<quint64, std::deque<AttachmentData>> PendingAttachments;

    // Organizations
    bool OrganizationExists(const QString& organizationId) const;
    bool IsNoOrganizations() const { return organizations.empty(); }
    bool IsUserOwnerOfOrganization() const;
    bool IsMemberOwnerOfOrganization(const Member& member) const;

    // Anchors and spaces. A group is found by its identity, not by its content.
    std::vector<AnchorPtr> LocalizationProviderToAnchorDataList(const ProviderPtr& localizationProvider) const;
    std::vector<AnchorPtr> AnchorsGroupToAnchorDataList(const GroupPtr& anchorsGroup) const;
    std::vector<std::shared_ptr<ImageAnchor>> AnchorGroupToImageAnchors(const GroupPtr& anchorsGroup) const;
    std::vector<AnchorPtr> DesiredAnchorGroupToAnchorDataList() const;
    std::vector<GroupPtr> GetOrganizationAnchorGroups() const;
    std::vector<GroupPtr> GetOrganizationAnchorGroups(const QString& metadataSchemaDefinitionName) const;
    std::vector<GroupPtr> GetFacilityAnchorGroups(const QString& facilityID) const;
    std::vector<GroupPtr> GetFacilityAnchorGroups(const QString& facilityID,
                                                  const QString& metadataSchemaDefinitionName) const;
    std::vector<GroupPtr> GetSpaceAnchorGroups(const QString& facilityID) const;
    ProviderPtr GetLocalizationProviderFromAnchorsGroup(const GroupPtr& anchorsGroup) const;
    ProviderPtr GetLocalizationProviderFromAnchorData(const AnchorPtr& anchorData) const;
    QString GetMetadataSchemaForAnchorData(const AnchorPtr& anchorData) const;
    GroupPtr GetAnchorsGroupFromAnchorData(const AnchorPtr& anchorData) const;
    AnchorPtr GetAnchorDataFromAnchorId(const QString& anchorId) const;
    QString GetFacilityIDFromAnchorData(const AnchorPtr& anchorData) const;

    // Scene objects: a facility's own at depth 0, its procedures at depth 1, and their items at depth 2.
    static SceneObjectPtr GetSceneObjectAtLevel0(const SceneObjectList& sceneObjects);
    SceneObjectPtr GetSceneObjectByID(const QString& id) const;
    SceneObjectList GetSceneObjectsFromAnchorGroup(const GroupPtr& anchorsGroup) const;
    SceneObjectList GetProceduresFromAnchorGroup(const GroupPtr& anchorsGroup) const;
    SceneObjectList GetProceduresFromAnchorData(const AnchorPtr& anchorData) const;
    /// Looks at the group's first procedure only.
    PlanPtr GetProcedurePlanMetadataFromAnchorGroup(const GroupPtr& anchorsGroup) const;
    PlanPtr GetProcedurePlanMetadataFromAnchorData(const AnchorPtr& anchorData) const;
    /// These four give nothing, and not an empty list, when the group has no items at all.
    std::optional<PlanItems> GetProcedurePlanItemMetadataFromAnchorGroup(const GroupPtr& anchorsGroup) const;
    std::optional<PlanItems> GetProcedurePlanItemMetadataFromAnchorData(const AnchorPtr& anchorData) const;
    std::optional<PlanItems> GetWarningsFromAnchorData(const AnchorPtr& anchorData) const;
    std::optional<PlanItems> GetHintsFromAnchorData(const AnchorPtr& anchorData) const;
    PlanItems GetWarningsFromAnchorGroup(const GroupPtr& anchorsGroup, const QString& parentID) const;
    PlanItems GetHintsFromAnchorGroup(const GroupPtr& anchorsGroup, const QString& parentID) const;
    SceneObjectList GetSceneObjectsFromProcedure(const QString& procedureID) const;
    SceneObjectList GetProcedureStepsFromProcedure(const QString& procedureID) const;
    SceneObjectList GetProcedureWarningSceneObjects(const QString& procedureID) const;
    SceneObjectList GetProcedureHintSceneObjects(const QString& procedureID) const;
    PlanItems GetProcedureWarnings(const QString& procedureID) const;
    PlanItems GetProcedureHints(const QString& procedureID) const;
    /// The procedure's parent, the procedure and its items.
    SceneObjectList GetSelectedWorkflowSceneObjects(const SceneObjectPtr& selectedProcedureData) const;

protected:
    void OnWake() override;

private:
    const std::vector<AnchorPtr>& Anchors() const { return OrganizationRelatedData.Anchors.Items; }
    const std::vector<ProviderPtr>& Providers() const { return OrganizationRelatedData.LocalizationProviders.Items; }
    const SceneObjectList& SceneObjects() const { return SceneData.SceneObjects.Items; }
    QString ProviderIdOf(const GroupPtr& anchorsGroup) const;
};

/// The session store. Throws before it has woken; still answers while the app is torn down.
DataManager& Data();

} // namespace Tillora
