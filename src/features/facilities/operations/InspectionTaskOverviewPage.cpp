/*
 * Builds the list of inspection tasks from the findings below them. Setup opens a load,
 * FetchFindings gets the facility's finding-type tasks, and FetchTasksWithFindings looks up the
 * parent of each and counts findings per parent, which become the cards. The load number goes
 * along with every request, so an answer that comes after a newer load has begun is dropped. A
 * clicked card stores its task in the shared data, then either raises an event in the running AR
 * scene or starts the switch to it.
 */
#include "features/facilities/operations/InspectionTaskOverviewPage.h"

#include "backend/requests/TaskRequests.h"
#include "core/DataManager.h"
#include "features/facilities/operations/EnterAR.h"

namespace Tillora {

namespace {

constexpr auto Tag = "[InspectionTaskOverviewPage]";
constexpr auto TasksFailed = "[InspectionTaskOverviewPage] Failed to fetch tasks: ";
constexpr auto DetailsFailed = "[InspectionTaskOverviewPage] Failed to fetch a task's details: ";

} // namespace

void InspectionTaskOverviewCard::Setup(const TaskDetailsData& task, int findingsCount)
{
    taskData = task;
    Set(taskTitleText, task.Title.isEmpty() ? "Untitled Task" : task.Title);
    // A count of 1 gives "1 Finding"; 0 and 2 give "0 Findings" and "2 Findings".
    Set(findingsCountText, Format("{0} Finding{1}", findingsCount, QString(findingsCount == 1 ? "" : "s")));
}

Async<> InspectionTaskOverviewPage::Setup(QString facility)
{
    const int load = BeginLoad(facility, "Field Inspection Tasks", "The inspection tasks could not be loaded.");
    const auto tasks = co_await FetchTasksWithFindings(load);
    // FinishLoad has to run before the result is looked at: it ends the loading state for a failed
    // fetch too, and turns away a superseded load before it can add cards to the newer one's list.
    if (!FinishLoad(load) || !tasks)
        co_return;

    if (tasks->empty())
        cardContainer->ShowEmptyState("No Tasks Found", "No inspection tasks with findings found for this space.");
    for (const TaskWithFindingsData& task : *tasks) {
        auto* card = cardContainer->Add<InspectionTaskOverviewCard>();
        card->Setup(task.TaskDetails, task.FindingsCount);
        card->OnCardClicked.Add(this, &InspectionTaskOverviewPage::HandleTaskCardClicked);
    }
}

Async<std::optional<std::vector<TaskData>>> InspectionTaskOverviewPage::FetchFindings(int load)
{
    // A missing id yields an empty list, not nullopt, so the page ends in its empty state instead
    // of stopping as a failed load does.
    if (facilityId.isEmpty()) {
        Log::Warning("{0} No ProjectID available", Tag);
        co_return std::vector<TaskData>();
    }
    Log::Info("{0} Fetching tasks for ProjectID: {1}", Tag, facilityId);
    const auto result = co_await TaskRequests::RetrieveTasks(
        {.Filter = {.ProjectID = facilityId, .IncludeUnassigned = true, .Pagination = PaginationInput{1, 200}}});
    if (!Fetched(result, &RetrieveTasksResponseData::Tasks, load, TasksFailed))
        co_return std::nullopt;

    std::vector<TaskData> tasks = result.ResponseData->Tasks->Items;
    Log::Info("{0} Retrieved {1} total tasks", Tag, tasks.size());
    // The request does not filter by type, so other tasks are removed here.
    std::erase_if(tasks, [](const TaskData& task) { return task.Type != TaskType::finding; });
    Log::Info("{0} Found {1} finding-type tasks", Tag, tasks.size());
    co_return tasks;
}

/// Only a task's details name its parent, so this asks for each finding, and then once for each parent. A list that
/// lacks some, or counts too few, would be wrong: any request that fails fails the load.
Async<std::optional<std::vector<InspectionTaskOverviewPage::TaskWithFindingsData>>>
InspectionTaskOverviewPage::FetchTasksWithFindings(int load)
{
    std::vector<TaskWithFindingsData> parents;
    const auto findings = co_await FetchFindings(load);
    if (!findings)
        co_return std::nullopt;
    for (const TaskData& finding : *findings) {
        const auto details = co_await TaskRequests::TaskDetailsPage({.TaskFilter = {finding.Id}});
        if (!Fetched(details, load, DetailsFailed))
            co_return std::nullopt;
        const auto& task = details.ResponseData->TaskDetails;
        if (!task)
            continue;
        const auto& parent = task->Parent;
        if (!parent) {
            Log::Info("{0} Finding {1} ('{2}') has no parent, skipping", Tag, finding.Id, finding.Title);
            continue;
        }
        // Parents are matched by id, so each gets one entry. If findings A and B belong to P and C
        // to Q, A adds P with 1, B raises it to 2 without another parent request, and C adds Q
        // with 1.
        const auto known = std::ranges::find(parents, parent->Id,
                                             [](const TaskWithFindingsData& entry) { return entry.TaskDetails.Id; });
        if (known != parents.end()) {
            ++known->FindingsCount;
            continue;
        }
        const auto parentDetails = co_await TaskRequests::TaskDetailsPage({.TaskFilter = {parent->Id}});
        if (!Fetched(parentDetails, load, DetailsFailed))
            co_return std::nullopt;
        // A parent that comes back without details is left out, and its findings are not counted
        // anywhere.
        if (parentDetails.ResponseData->TaskDetails)
            parents.push_back({*parentDetails.ResponseData->TaskDetails, 1});
    }
    Log::Info("{0} Found {1} parent tasks with findings", Tag, parents.size());
    co_return parents;
}

void InspectionTaskOverviewPage::HandleTaskCardClicked(const TaskDetailsData& task) const
{
    const bool isInAR = Data().CurrentScene == SceneName::ARScene;
    // Inside AR no space is chosen here. Outside it, a facility without spaces stops the click
    // before any shared data about the task changes.
    if (!isInAR && !ChooseFirstSpace(Tag, "No space anchor groups available for inspection."))
        return;
    // The task must be stored before the scene switch, because the event raised after that switch
    // carries no argument.
    Data().SourceTaskId = task.Id;
    Data().TaskRelatedData.TaskDetails = task;

    if (isInAR) {
        Log::Info("{0} Already in AR — firing InspectionTaskSelectedInAR for task {1}", Tag, task.Id);
        Bus().AREvents.InspectionTaskSelectedInAR.Raise(task);
    } else {
        Log::Info("{0} Opening AR for task {1} ({2})", Tag, task.Id, task.Title);
        ProcessOperationSelectionAsync(&AREvents::UserJoinedARForInspection);
    }
}

} // namespace Tillora
