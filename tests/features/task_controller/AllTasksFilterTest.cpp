#include "features/tasks/filter/AllTasksFilter.h"

#include "engine/json/Json.h"
#include "records/people/UserData.h"
#include "support/CoreTest.h"

namespace Tillora {
namespace {

namespace Json = Engine::Json;
using AllTasks = Testing::CoreTest;

TEST_F(AllTasks, FreshFiltersAskForEveryTaskMostUrgentFirst)
{
    EXPECT_EQ(Json::Write(AllTasksFilter({}, {}), Json::Layout::Compact),
              R"({"statusNames":null,"priorities":[],"labels":[],"isOverdue":null,"query":null,"projectID":null,)"
              R"("includeUnassigned":false,"assigneeID":null,"reporterID":null,"toTime":null,"fromTime":null,)"
              R"("order":"desc","orderby":"priority","types":["action","finding"],"archiveInclusion":"active",)"
              R"("pagination":null})");

    Data().IsWorkerViewMode = true;
    Data().ActiveStatusNames = {"To Do", "In Progress"};
    EXPECT_EQ(AllTasksFilter({}, {}).StatusNames, (QStringList{"To Do", "In Progress"}));
    EXPECT_EQ(AllTasksFilter({}, "Done").StatusNames, QStringList{"Done"});
}

TEST_F(AllTasks, TheChoicesAndTheTabBecomeTheFilterAndClearingKeepsTheTab)
{
    TaskFilters choices{.Assignee = User{.Id = "u1"},
                        .ProjectID = "p1",
                        .StartDate = 1,
                        .EndDate = 2,
                        .Labels = {{.Id = 8}, {.Id = 3}},
                        .Priorities = {std::make_shared<PriorityLevelData1>("High")},
                        .TaskStatus = "Done"};

    const TasksFilter filter = AllTasksFilter(choices, choices.TaskStatus);
    EXPECT_EQ(filter.AssigneeID, "u1");
    EXPECT_EQ(filter.ProjectID, "p1");
    EXPECT_EQ(filter.FromTime, 1u);
    EXPECT_EQ(filter.ToTime, 2u);
    EXPECT_EQ(filter.Labels, (std::vector<quint64>{8, 3}));
    EXPECT_EQ(filter.Priorities, QStringList{"high"});
    EXPECT_EQ(filter.StatusNames, QStringList{"Done"});

    choices.Clear();
    EXPECT_EQ(Json::Write(AllTasksFilter(choices, choices.TaskStatus)), Json::Write(AllTasksFilter({}, "Done")));
}

} // namespace
} // namespace Tillora
