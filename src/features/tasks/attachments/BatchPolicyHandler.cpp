/*
 * Asks for an attachment for each picked file, in batches, with one run at a time for all tasks.
 * Picked files wait by task in a map, and a queue holds the order of the tasks. A run requests a
 * batch, waits until each file is answered or the session ends, then removes the batch and goes
 * on. The session count is compared after each wait, since a log-out clears the maps under a
 * waiting run.
 */
#include "features/tasks/attachments/BatchPolicyHandler.h"

#include "core/EventBus.h"
#include "features/tasks/attachments/AttachmentStateTrackingManager.h"
#include "features/tasks/controller/TaskScreenManager.h"
#include "records/tasks/AttachmentData.h"
#include "session/OrganizationSessionManager.h"

#include <QScopeGuard>

namespace Tillora {

namespace {

constexpr std::size_t BatchSize = 5;

} // namespace

void BatchPolicyHandler::OnEnable()
{
    Listen(Bus().Networking.OnSessionCutOff, &BatchPolicyHandler::TellCutOff);
    Listen(Bus().Networking.OnSessionEnded, &BatchPolicyHandler::DropSession);
}

void BatchPolicyHandler::TellCutOff() const
{
    for (const auto& [taskId, files] : pendingMediaByTask) {
        for (const auto& file : files) {
            // A file stays in the map until its whole batch is done, so those already answered
            // have to be left out here.
            if (std::ranges::find(answered, file) == answered.end())
                NotifyCutOffUpload(file);
        }
    }
}

void BatchPolicyHandler::DropSession()
{
    // Clearing the map destroys the list that a waiting run refers to. The changed count makes
    // that run return before it touches the list again.
    ++session;
    pendingMediaByTask.clear();
    organizationOfTask.clear();
    waitingTasks.clear();
    answered.clear();
}

void BatchPolicyHandler::AddMediaPending(quint64 taskId, const std::vector<MediaResult>& media)
{
    std::ranges::copy(media, std::back_inserter(pendingMediaByTask[taskId]));
    // `try_emplace` keeps the first entry: if more files are picked under another organization
    // before the run ends, the task stays with the first.
    organizationOfTask.try_emplace(taskId, CurrentOrganizationId());
}

QString BatchPolicyHandler::OrganizationOf(quint64 taskId) const
{
    const auto found = organizationOfTask.find(taskId);
    return found != organizationOfTask.end() ? found->second : CurrentOrganizationId();
}

Async<> BatchPolicyHandler::StartProcessingBatches(quint64 taskId)
{
    // Queued before the check, so that a run already under way finds the task. A second turn for a
    // task whose files are done ends at once.
    waitingTasks.push_back(taskId);
    if (std::exchange(isProcessing, true))
        co_return;
    const auto idle = qScopeGuard([this] { isProcessing = false; }); // also when the run is unwound
    while (!waitingTasks.empty()) {
        const quint64 next = waitingTasks.front();
        waitingTasks.pop_front();
        co_await ProcessBatchesAsync(next);
    }
}

Async<> BatchPolicyHandler::ProcessBatchesAsync(quint64 taskId)
{
    const int started = session;
    // However the run ends; after a log-out the maps are the next user's.
    const auto done = qScopeGuard([this, taskId, started] {
        if (session == started) {
            pendingMediaByTask.erase(taskId);
            organizationOfTask.erase(taskId);
        }
    });
    // The reference holds while other tasks are added, because a `std::map` does not move its
    // elements.
    auto& files = pendingMediaByTask[taskId]; // files that are picked meanwhile join this run
    while (!files.empty() && !IsDestroyed()) {
        std::vector<Async<bool>> batch;
        // Each request starts as it is pushed; 12 files go as 5, 5 and 2.
        while (batch.size() < std::min(files.size(), BatchSize))
            batch.push_back(CreateAttachmentWithPolicyAsync(files[batch.size()], taskId));
        // The requests overlap, so a batch lasts as long as its slowest one. A refused file leaves
        // the list with the others and is not asked for again.
        for (const auto& request : batch)
            co_await request;
        if (session != started)
            co_return; // the files have gone with the user who picked them
        // Just the requested files go. If 2 are picked while 5 are under way, the list holds 7,
        // and the last 2 form the next batch.
        files.erase(files.begin(), files.begin() + std::ssize(batch));
        answered.clear();
        Log::Info("removed batch from list");
    }
}

Async<bool> BatchPolicyHandler::CreateAttachmentWithPolicyAsync(MediaResult media, quint64 taskId)
{
    auto& events = Bus().TaskEvents;
    const Completion<bool> created;
    const auto OnAttachmentWithPolicyCreated = [=, this](const std::optional<AttachmentWithPolicy>& answer,
                                                         const MediaResult& file, quint64 parentId) {
        // Every waiting request hears every answer, so each picks out its own by file and task.
        if (file != media || parentId != taskId)
            return;
        answered.push_back(file);
        created.Resolve(answer.has_value());
    };
    // Added before the request is raised, so that an answer which comes during the raise is not
    // missed.
    const auto waiting = events.CreateAttachmentWithPolicyCompleted.Add(this, OnAttachmentWithPolicyCreated);
    // Without this, a log-out would leave the run waiting for an answer that may not come.
    const auto ending = Bus().Networking.OnSessionEnded.Add(this, [created] { created.Resolve(false); });

    // The controller goes with the task screens, which the user may leave before the last batch.
    if (events.CreateAttachmentWithPolicy.HasHandlers())
        events.CreateAttachmentWithPolicy.Raise(media, taskId);
    else
        TaskScreenManager::CreateAttachmentWithPolicy(media, taskId);

    const bool succeeded = co_await created.Awaitable();
    waiting.Cancel();
    ending.Cancel();
    co_return succeeded;
}

} // namespace Tillora
