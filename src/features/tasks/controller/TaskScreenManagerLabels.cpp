/*
 * Sends changes of labels and statuses to the backend and brings the store in line once they are
 * accepted. Assigning or removing a label concerns the held task, while creating or deleting a
 * label or status changes the organization's lists and runs under the loading overlay. The store
 * is not written before the answer, so a refusal leaves nothing to undo there.
 */
#include "features/tasks/controller/TaskScreenManager.h"

#include "backend/requests/TaskRequests.h"
#include "core/EventBus.h"
#include "core/text/ColorUtils.h"
#include "features/tasks/controller/TaskEdits.h"
#include "toolkit/Feedback.h"

// The organization's labels and statuses.
namespace Tillora {
namespace {

bool IsActive(const TaskStatusData& status)
{
    // Decides which statuses belong in ActiveStatusNames. Creation and deletion share this test,
    // so that a name added by the one is removed by the other.
    return status.Category == u"open" || status.Category == u"active";
}

/// A reload since the answer came may hold the new one already.
template<class T, class Key>
void AddOnce(std::vector<T>& list, const T& added, Key T::* key)
{
    // An entry with the same key is kept as it is, not replaced. Labels are compared by Id,
    // statuses by Name.
    if (std::ranges::find(list, added.*key, key) == list.end())
        list.push_back(added);
}

// Takes the answer by value, so that it lives in the coroutine through the wait. The overlay is
// down before the caller looks at the result, on success and failure alike.
template<class T>
Answer<T> UnderOverlay(Answer<T> answer)
{
    ShowLoading();
    auto result = co_await answer;
    HideLoading();
    co_return result;
}

} // namespace

void TaskScreenManager::ShowStoredLabel(quint64 taskId, quint64 labelId) const
{
    if (const auto* page = DetailsOf(taskId))
        page->ShowStoredLabel(labelId);
}

/// The open task's labels, now that the backend has changed one: the page shows it as kept, also when it was opened
/// again since, and the lists that a label filters follow.
void TaskScreenManager::TakeLabels(std::vector<LabelData> labels, quint64 labelId) const
{
    // The store is written first, because the event below passes the held record on.
    HeldTask().Labels = std::move(labels);
    ShowStoredLabel(HeldTask().Id, labelId);
    Bus().TaskEvents.OnTaskUpdated.Raise(HeldTask());
}

Async<> TaskScreenManager::AssignTaskLabel(quint64 taskId, quint64 labelId)
{
    const auto result = co_await TaskRequests().AssignTaskLabel({.Input = {taskId, labelId}});
    if (!Saved(result))
        co_return ShowStoredLabel(taskId, labelId);
    // Checked after the wait: if task 7 was opened while the request for task 5 was under way, the
    // labels of task 5 must not overwrite those of task 7.
    if (HeldTask().Id == taskId)
        TakeLabels(result.ResponseData->Labels, labelId);
}

Async<> TaskScreenManager::RemoveTaskLabel(quint64 taskId, quint64 labelId)
{
    const auto result = co_await TaskRequests().RemoveLabelFromTask({.Input = {taskId, labelId}});
    if (!Saved(result))
        co_return ShowStoredLabel(taskId, labelId);
    if (HeldTask().Id == taskId) {
        // Starts from the labels held now, not from those at the time of sending, so that one
        // assigned during the wait is kept: removing 2 from 1, 2 and 3 leaves 1 and 3.
        auto labels = HeldTask().Labels;
        std::erase_if(labels, [&](const LabelData& label) { return label.Id == labelId; });
        TakeLabels(std::move(labels), labelId);
    }
}

Async<> TaskScreenManager::CreateTaskLabel(QString labelName, QColor labelColor)
{
    const auto result =
        co_await UnderOverlay(TaskRequests().CreateTaskLabel({.Input = {labelName, ColorUtils::ToHex(labelColor)}}));
    if (!Saved(result, &CreateTaskLabelResponseData::Label))
        co_return;
    // Stored before the event, so that a listener that reads the list finds the label there.
    AddOnce(Data().OrganizationRelatedData.Labels.Items, *result.ResponseData->Label, &LabelData::Id);
    Bus().TaskEvents.OnTaskLabelCreated.Raise(*result.ResponseData->Label);
}

Async<> TaskScreenManager::DeleteTaskLabel(quint64 labelId)
{
    const auto result = co_await UnderOverlay(TaskRequests().DeleteTaskLabel({.Filter = {labelId}}));
    if (!Saved(result, &DeleteTaskLabelResponseData::IsDeleted))
        co_return;
    NotifyPositive("Label Deleted", "Label was deleted successfully");
    std::erase_if(Data().OrganizationRelatedData.Labels.Items,
                  [&](const LabelData& label) { return label.Id == labelId; });
}

Async<> TaskScreenManager::CreateTaskStatus(QString statusName)
{
    const auto result = co_await UnderOverlay(
        TaskRequests().CreateTaskStatus({.Input = {.Name = statusName, .HexColor = "#000000", .Category = "open"}}));
    if (!Saved(result, &CreateStatusResponseData::TaskStatus))
        co_return;
    const TaskStatusData& status = *result.ResponseData->TaskStatus;
    NotifyPositive("Status Created", "Status was created successfully");
    AddOnce(Data().OrganizationRelatedData.Statuses.Items, status, &TaskStatusData::Name);
    // The category in the answer decides, not the one that was sent. The name may be there already
    // after a reload, and must not be added twice.
    if (IsActive(status) && !Data().ActiveStatusNames.contains(status.Name))
        Data().ActiveStatusNames.append(status.Name);
    Bus().TaskEvents.OnTaskStatusCreated.Raise(status);
}

Async<> TaskScreenManager::DeleteTaskStatus(QString statusName)
{
    const auto result = co_await UnderOverlay(TaskRequests().DeleteTaskStatus({.Filter = {statusName}}));
    if (!Saved(result, &DeleteStatusResponseData::IsDeleted))
        co_return;
    NotifyPositive("Status Deleted", "Status was deleted successfully");
    auto& statuses = Data().OrganizationRelatedData.Statuses.Items;
    if (const auto found = std::ranges::find(statuses, statusName, &TaskStatusData::Name); found != statuses.end()) {
        // The category is read before the erase, which makes the iterator invalid.
        if (IsActive(*found))
            Data().ActiveStatusNames.removeOne(statusName);
        statuses.erase(found);
    }
    // Raised even if a reload had already taken the status out of the list.
    Bus().TaskEvents.OnTaskStatusDeleted.Raise();
}

} // namespace Tillora
