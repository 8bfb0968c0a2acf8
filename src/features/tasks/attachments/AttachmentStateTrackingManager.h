#pragma once

#include "engine/net/Cancellation.h"
#include "engine/runtime/Vocabulary.h"
#include "records/MediaResult.h"
#include "records/Paging.h"
#include "records/tasks/AttachmentData.h"

#include <deque>
#include <map>
#include <vector>

namespace Tillora {

/// Posts the file of each new attachment, one at a time, and keeps it in `DataManager::PendingAttachments` until the
/// backend reports it ready. It lives as long as the app, and tells the user of every file that did not make it.
class AttachmentStateTrackingManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double CHECK_INTERVAL_SECONDS = 5;

    static Ref<AttachmentStateTrackingManager> Instance;

    /// The attachment is no longer pending, and will never be ready.
    Event<quint64 /*parentId*/, QString /*attachmentId*/> OnUploadFailed;

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnEnable() override;

private:
    struct UploadRequest {
        Tillora::AttachmentWithPolicy AttachmentWithPolicy;
        Tillora::MediaResult MediaResult;
        quint64 ParentId = 0;
        /// The task's, which alone may ask about it.
        QString OrganizationId;
    };

    void HandleCreateAttachmentWithPolicyCompleted(const std::optional<AttachmentWithPolicy>& created,
                                                   const MediaResult& media, quint64 taskId);
    void HandleCheckAttachmentsCompleted(quint64 taskId, const Paginatable<AttachmentData>& attachments);
    void HandleAttachmentDeleted(bool isDeleted, const QString& attachmentId, quint64 taskId);
    void HandleTaskDeleted(quint64 taskId);
    /// Ends the uploads of the user who logged out, and forgets what was pending for them.
    void DropSession();

    static void AddPendingAttachment(quint64 taskId, const AttachmentData& attachment);
    /// False when it was not pending.
    static bool RemovePendingAttachment(quint64 taskId, const QString& attachmentId);

    Async<> ProcessUploadQueue();
    Async<> UploadFileAsync(UploadRequest request);
    void StartPeriodicCheck();
    /// Those of another organization wait until it is current again, and are then checked at once.
    void RestartPeriodicCheck();
    std::vector<quint64> TasksToCheck() const;
    Routine CheckPendingStatusRoutine();

    RoutineHandle _periodicCheckRoutine;
    /// Each with its organization.
    std::map<quint64, QString> _tasksWithPendingUploads;
    std::deque<UploadRequest> _uploadQueue;
    bool _isProcessingUpload = false;
    /// Ends the post under way.
    Engine::Cancellation posting;
};

} // namespace Tillora
