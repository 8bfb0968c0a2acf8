#pragma once

#include "records/MediaResult.h"
#include "records/tasks/TaskData.h"
#include "records/tasks/TasksFilter.h"

#include <map>

namespace Tillora {

struct OrganizationRelatedResponseData;

/// What the user has chosen on the filter page and the dashboard's status tabs.
struct TaskFilters {
    std::optional<User> Assignee;
    std::optional<QString> ProjectID;
    /// Calendar days, kept as picked whatever the phone's zone; the list's bounds are taken when it is asked for.
    std::optional<QDate> StartDate;
    std::optional<QDate> EndDate;
    std::vector<LabelData> Labels;
    std::vector<std::shared_ptr<PriorityLevelData1>> Priorities;
    QString TaskStatus; ///< Empty for the tab "All Tasks".

    /// Keeps the status tab.
    void Clear();
    /// Drops the choices that name another organization's facility, label, status or member.
    void KeepOnlyThoseOf(const OrganizationRelatedResponseData& organization);
};

/// The task screens' part of the session store.
struct TaskRelatedData {
    Paginatable<TaskData> DailyTasks;
    Paginatable<TaskData> Tasks;
    TaskDetailsData TaskDetails; ///< The task that is open on the details page.
    Tillora::TaskFilters TaskFilters;
    std::vector<MediaResult> MediaToBeUploaded;
    /// By task: comments that the backend did not take, for its comment panel to give back. They outlast the task
    /// screens and a switch of organization, since a refusal may come after either.
    std::map<quint64, QString> CommentDrafts;
};

} // namespace Tillora
