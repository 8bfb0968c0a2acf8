/*
 * Drives two assistant features for developer pages: an overview card fed with freshly loaded
 * tasks, and a request for task fields.
 */
#include "devpages/assistant/AssistantSamples.h"

#include "backend/RequestFailure.h"
#include "backend/requests/TaskRequests.h"
#include "core/DataManager.h"
#include "features/assistant/AIRequestManager.h"
#include "features/assistant/overview/AITaskOverviewBox.h"
#include "toolkit/Feedback.h"

namespace Tillora {

void DailyOverviewSample::OnStart()
{
    // LoadTasksAndGenerate reaches this card as index 0, so it must be the first one added.
    cards.Add<AITaskOverviewBox>();
}

Async<> DailyOverviewSample::LoadTasksAndGenerate()
{
    // The summary names tasks by id, and the card looks their titles up in the store.
    const auto result = co_await TaskRequests().RetrieveTasks({TasksFilter{.AssigneeID = Data().UserData.User.Id}});
    // The component can be destroyed during the await, so its cards are touched only past this
    // test.
    if (!Accepted(result, &RetrieveTasksResponseData::Tasks, {.text = LostConnectionText}) || IsDestroyed())
        co_return;
    Data().TaskRelatedData.Tasks = *result.ResponseData->Tasks;
    cards.At<AITaskOverviewBox>(0)->GenerateOverview();
}

void TaskFieldsSample::Generate() const
{
    ShowLoading();
    AIRequestManager::GenerateTaskFields(Data().TaskRelatedData.TaskDetails.Title);
}

} // namespace Tillora
