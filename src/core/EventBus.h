#pragma once

#include "core/SceneName.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

class LabelsCardLogic;
struct AttachmentData;
struct AttachmentWithPolicy;
struct CommentData;
struct DeviceData;
struct GenerateTaskFieldsResponse;
struct LabelData;
struct MediaResult;
struct OrganizationData;
struct OrganizationRelatedResponseData;
struct RetrieveSceneResponseData;
struct SceneObjectsResponseData;
struct TaskDetailsData;
struct TaskPayloadInput;
struct TaskStatusData;
struct TaskStepData;
struct TaskStepModificationPayloadInput;
struct TasksFilter;
struct UpdateTaskPayloadInput;
template<class T>
struct Paginatable;

struct TestEvents {
    Event<QString /*testVar*/> OnTestOpen;
};

struct SceneHandlerEvents {
    Event<SceneName> OpenSceneRequest;
    Event<> OnARSceneLoadComplete;
    Event<> OnConfigSceneLoadComplete;
    Event<> OnTestSceneLoadComplete;
    Event<> OnLoginSceneLoadComplete;
    Event<> OnTaskSceneLoadComplete;
    Event<> OnLoadingNotificationSceneLoadComplete;
    Event<> OnOrganizationSceneLoadComplete;
    Event<> OnCreateOrganizationSceneLoadComplete;
    Event<> OnOverlaySceneLoadComplete;
    Event<> OnAIChatSceneLoadComplete;
    Event<SceneName> OnSceneLoadComplete;

    Event<> UnloadConfigSceneRequest;
    Event<> UnloadARSceneRequest;
    Event<> UnloadTestSceneRequest;
    Event<> UnloadLoginSceneRequest;
    Event<> UnloadTaskSceneRequest;
    Event<SceneName> UnloadSceneRequest;

    Event<> OnConfigSceneUnLoadComplete;
    Event<> OnARSceneUnLoadComplete;
    Event<> OnTestSceneUnLoadComplete;
    Event<> OnLoginSceneUnLoadComplete;
    Event<> OnTaskSceneUnLoadComplete;
    Event<> OnLoadingNotificationSceneUnLoadComplete;
    Event<> OnOrganizationSceneUnLoadComplete;
    Event<> OnCreateOrganizationSceneUnLoadComplete;
    Event<> OnOverlaySceneUnLoadComplete;
    Event<> OnAIChatSceneUnLoadComplete;
    Event<SceneName> OnSceneUnLoadComplete;

    Event<SceneName> RefreshScene;
    Event<> OpenInviteOrganizationMembersPanel;
    Event<> CloseConfigBackground;
    Event<> OpenConfigBackground;
};

struct NetworkingEvents {
    Event<> OnAuthenticationCompletedSuccessfully;
    Event<> OnGraphQlClientInitialized;
    /// Just before `OnSessionEnded`, when the user did not ask for it: the identity server refused to renew the
    /// session. What it cuts off is told, on the login page if need be.
    Event<> OnSessionCutOff;
    /// The user has logged out: what was under way for them ends, and nothing of it reaches the next user.
    Event<> OnSessionEnded;
};

struct TaskEvents {
    Event<QString /*selectedStatusName*/> taskDashBoardDataRequest;
    Event<quint64 /*selectedTaskId*/> OnTaskDetailsRequest;
    Event<TaskDetailsData> OnTaskDetailsDataRetrieved;
    Event<> OnTaskDetailsPageOpened;
    Event<TaskPayloadInput> CreateTaskRequest;
    Event<TaskDetailsData> OnTaskCreated;
    Event<quint64 /*selectedTaskId*/, UpdateTaskPayloadInput> UpdateTask;
    Event<TaskDetailsData> OnTaskUpdated;
    Event<> DeleteTaskRequest;
    Event<quint64 /*selectedTaskId*/, bool /*softDelete*/> DeleteTask;
    Event<quint64 /*taskId*/> OnTaskDeleted;

    // Steps
    /// With only what the user changed: the backend keeps what is left out.
    Event<quint64 /*selectedTaskId*/, quint64 /*selectedStepId*/, TaskStepModificationPayloadInput> UpdateTaskStep;
    Event<Ref<Node> /*stepCard*/, quint64 /*selectedTaskId*/, QString /*contentText*/, bool /*isCompleted*/>
        OnCreateTaskStepRequest;
    Event<Ref<Node> /*stepCard*/, quint64 /*selectedTaskId*/, quint64 /*selectedStepId*/> OnDeleteTaskStepRequest;
    Event<quint64 /*taskId*/, std::vector<TaskStepData> /*existingSteps*/, std::vector<TaskStepData> /*newSteps*/>
        ReplaceAllTaskStepsRequest;
    /// With the steps that the task has now, also when the replacement failed on the way.
    Event<quint64 /*taskId*/, std::vector<TaskStepData> /*steps*/> OnAllTaskStepsReplaced;

    // Labels
    Event<quint64 /*taskId*/, quint64 /*labelId*/> AssignTaskLabel;
    Event<quint64 /*taskId*/, quint64 /*labelId*/> RemoveTaskLabel;
    Event<QString /*labelName*/, QColor> CreateTaskLabel;
    Event<LabelData> OnTaskLabelCreated;
    Event<Ref<LabelsCardLogic>, quint64 /*labelID*/> OnTaskLabelCardHold;
    Event<quint64 /*labelID*/> DeleteTaskLabel;

    // Comments
    Event<quint64 /*taskId*/> RetrieveTaskComments;
    Event<Paginatable<CommentData>> RetrieveTaskCommentsCompleted;
    Event<quint64 /*taskId*/, QString /*content*/> CreateTaskComment;
    Event<CommentData> CreateTaskCommentCompleted;
    Event<quint64 /*taskId*/, quint64 /*commentId*/, QString /*content*/> UpdateTaskComment;
    Event<CommentData> UpdateTaskCommentCompleted;
    Event<quint64 /*taskId*/, quint64 /*commentId*/> DeleteTaskComment;
    Event<quint64 /*commentId*/> DeleteTaskCommentCompleted;

    // Attachments, whose parent is their task
    Event<quint64 /*taskId*/, bool /*isInitialization*/> RetrieveTaskAttachments;
    Event<quint64 /*parentId*/, Paginatable<AttachmentData>> RetrieveTaskAttachmentsCompleted;
    Event<quint64 /*parentId*/, Paginatable<AttachmentData>> RetrieveTaskAttachmentsCheckPendingCompleted;
    Event<MediaResult, quint64 /*taskId*/> CreateAttachmentWithPolicy;
    /// Without an attachment when the request failed.
    Event<std::optional<AttachmentWithPolicy>, MediaResult, quint64 /*parentId*/> CreateAttachmentWithPolicyCompleted;
    Event<> UploadAttachmentCompleted;
    Event<quint64 /*parentId*/, AttachmentData> OnAttachmentUploadStarted;
    Event<quint64 /*parentId*/, AttachmentData> OnAttachmentUpdated;
    Event<> OnDeleteAttachmentRequest;
    Event<> OnDeleteAttachmentFromPanelRequest;
    Event<QString /*attachmentId*/, quint64 /*parentId*/> OnDeleteAttachment;
    Event<bool /*isDeleted*/, QString /*attachmentId*/, quint64 /*parentId*/> OnDeleteAttachmentComplete;
    Event<> OnDownloadAttachmentRequest;
    Event<> OnDownloadAttachmentFromPanelRequest;

    // Filters and statuses
    Event<TasksFilter> TaskFiltersRequest;
    Event<QString /*selectedStatusName*/> TaskDashboardFilterRequest;
    Event<QString /*statusName*/> CreateTaskStatusRequest;
    Event<TaskStatusData> OnTaskStatusCreated;
    Event<QString /*statusName*/> DeleteTaskStatusRequest;
    Event<> OnTaskStatusDeleted;

    Event<GenerateTaskFieldsResponse> OnAIGeneratedTaskFieldsRetrieved;
};

struct AREvents {
    Event<> UserJoinedARForCalibration;
    Event<> UserJoinedARForInspection;
    Event<TaskDetailsData> InspectionTaskSelectedInAR;
    Event<> UserJoinedARForSensorPlacement;
    Event<std::shared_ptr<DeviceData>> SensorSelectedInAR;
    Event<SceneObjectsResponseData> OnSceneObjectsRetrieved;
    Event<RetrieveSceneResponseData> OnSceneDataRetrieved;
};

struct OverlayEvents {
    Event<> OpenProfilePanel;
    Event<> OpenSettingsPanel;
    Event<bool /*isWorkerViewMode*/> OnWorkerViewModeChanged;
    Event<> RefreshOverlayIcon;
    Event<bool /*visible*/> SetOverlayVisibility;
};

struct OrganizationEvents {
    Event<OrganizationRelatedResponseData> OnOrganizationRelatedDataLoaded;
    /// Another organization is current, and the backend's header names it; its data may still be loading. What
    /// shows one record of the organization before closes, for its edits would now go to this one.
    Event<> OnCurrentOrganizationChanged;
    /// The backend has refused the user as no member of this organization, also with a renewed token, and his list
    /// of organizations, which comes with it, no longer has it: he has been taken off it, or it was deleted.
    Event<QString /*organizationId*/, std::vector<std::shared_ptr<OrganizationData>> /*listed*/> OnMembershipLost;
    /// No switch is under way, and the organization in the header is current: one that began has succeeded, or put
    /// the one before back. What waits for its organization, kept answers and notes, is handed on.
    Event<> OnOrganizationSettled;
    Event<> OnCalibrationOperationSelected;
    Event<bool /*directToAR*/> OnFieldInspectionOperationSelected;
    Event<> OnSensorPlacementOperationSelected;
    Event<> OnModelViewerOperationSelected;
    Event<QString /*projectId*/, bool /*openTaskTab*/> OnRequestFacilityDashboard;
};

/// How components of different scenes talk without knowing each other. A request and its answer are two events.
struct EventBus {
    Tillora::TestEvents TestEvents;
    Tillora::SceneHandlerEvents SceneHandlerEvents;
    NetworkingEvents Networking;
    Tillora::TaskEvents TaskEvents;
    Tillora::AREvents AREvents;
    Tillora::OverlayEvents OverlayEvents;
    Tillora::OrganizationEvents OrganizationEvents;
};

/// The global object's bus. Throws before that has woken; still answers while the app is torn down.
EventBus& Bus();

} // namespace Tillora
