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

/// Tells, wherever the user is, that a sign-out which the user did not ask for cut the file's upload off.
void NotifyCutOffUpload(const MediaResult& media);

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

    /// Held by the deletion of an attachment while it is under way: a local of its coroutine.
    using Deletion = std::shared_ptr<const void>;
    /// From now until the deletion ends, however it ends, a failed post of the attachment is not told: the user wants
    /// it gone. A saved deletion forgets the attachment; at the end of any other, a loss that came meanwhile is told.
    [[nodiscard]] Deletion MarkDeleting(const QString& attachmentId);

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
    /// At a sign-out that the user did not ask for, before it: names each file that it keeps from being posted.
    void TellCutOff() const;

    static void AddPendingAttachment(quint64 taskId, const AttachmentData& attachment);
    /// False when it was not pending.
    static bool RemovePendingAttachment(quint64 taskId, const QString& attachmentId);

    /// A post that failed while its attachment was being deleted.
    struct Loss {
        MediaResult media;
        QString organizationId;
    };

    void EndDeletion(const QString& attachmentId);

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
    /// By attachment: those being deleted, with the loss of their post if it failed meanwhile.
    std::map<QString, std::optional<Loss>> beingDeleted;
    /// Ends the post under way.
    Engine::Cancellation posting;
    /// The file of the post under way.
    std::optional<MediaResult> beingPosted;
};

} // namespace Tillora
