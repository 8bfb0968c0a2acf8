#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/MediaResult.h"

#include <deque>
#include <map>

namespace Tillora {

/// Turns picked files into requests for attachments and their upload policies: five at a time, and one task after
/// another. It lives as long as the app, and `AttachmentStateTrackingManager` takes each file on from there.
class BatchPolicyHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void AddMediaPending(quint64 taskId, const std::vector<MediaResult>& media);
    /// During a run, the task's turn comes when that has ended.
    Async<> StartProcessingBatches(quint64 taskId);
    /// The organization that was current when the task's files were picked, which their requests go for whatever
    /// is current later; while no files of the task are on their way, the current one.
    QString OrganizationOf(quint64 taskId) const;

protected:
    void OnEnable() override;

private:
    /// Forgets what the user who logged out had picked, and ends the waits of the files under way.
    void DropSession();
    /// At a sign-out that the user did not ask for, before it: names each file whose attachment was not made.
    void TellCutOff() const;
    Async<> ProcessBatchesAsync(quint64 taskId);
    Async<bool> CreateAttachmentWithPolicyAsync(MediaResult media, quint64 taskId);

    std::map<quint64, std::vector<MediaResult>> pendingMediaByTask;
    std::map<quint64, QString> organizationOfTask;
    /// Of the batch under way, those whose request has been answered; the upload tracker goes on with them.
    std::vector<MediaResult> answered;
    std::deque<quint64> waitingTasks;
    bool isProcessing = false;
    /// Counts the log-outs, so that a run can tell that its files have gone.
    int session = 0;
};

} // namespace Tillora
