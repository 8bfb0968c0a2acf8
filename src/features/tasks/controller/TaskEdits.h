#pragma once

#include "backend/RequestFailure.h"
#include "core/DataManager.h"

// What the senders of task edits share.
namespace Tillora {

/// The task that the details page showed last.
inline TaskDetailsData& HeldTask()
{
    return Data().TaskRelatedData.TaskDetails;
}

/// A refused edit is always reported to the user, who would otherwise take it for saved.
FailureReport EditFailure();

/// `Accepted`, for an edit.
template<class T, class... Payload>
[[nodiscard]] bool Saved(const GraphQLResult<T>& result, Payload... payload)
{
    return Accepted(result, payload..., EditFailure());
}

/// Copies the fields that the payload's mask names, once the backend has taken them; the editors write no field of
/// the open task themselves. A field sent without a value is cleared.
void ApplyUpdate(TaskDetailsData& task, const UpdateTaskPayloadInput& payload);

/// The signed-in user's tasks, most urgent first, over so many of the phone's days from the start of today.
TasksFilter DailyTasksFilter(int days);
void OrderByPriority(TasksFilter& filter);

} // namespace Tillora
