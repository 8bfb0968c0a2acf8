/*
 * Builds task filters from a user's choices and the selected tab, and checks them field by field
 * or as written JSON. With no tab given, the statuses depend on the shared worker view setting.
 * Dates become seconds in the zone that is current when the filter is built, so the same choices
 * can give different times.
 */
#include "features/tasks/filter/AllTasksFilter.h"

#include "engine/json/Json.h"
#include "records/people/UserData.h"
#include "support/CoreTest.h"
#include "support/TimeZone.h"

namespace Tillora {
namespace {

namespace Json = Engine::Json;
using AllTasks = Testing::CoreTest;

TEST_F(AllTasks, FreshFiltersAskForEveryTaskMostUrgentFirst)
{
    // Compares the whole text, so key order and explicit nulls matter too; the empty priorities
    // and labels are written as [] and not as null.
    EXPECT_EQ(Json::Write(AllTasksFilter({}, {}), Json::Layout::Compact),
              R"({"statusNames":null,"priorities":[],"labels":[],"isOverdue":null,"query":null,"projectID":null,)"
              R"("includeUnassigned":false,"assigneeID":null,"reporterID":null,"toTime":null,"fromTime":null,)"
              R"("order":"desc","orderby":"priority","types":["action","finding"],"archiveInclusion":"active",)"
              R"("pagination":null})");

    Data().IsWorkerViewMode = true;
    Data().ActiveStatusNames = {"To Do", "In Progress"};
    // Worker view fills in the active statuses when no tab is given; "Done" below replaces them.
    EXPECT_EQ(AllTasksFilter({}, {}).StatusNames, (QStringList{"To Do", "In Progress"}));
    EXPECT_EQ(AllTasksFilter({}, "Done").StatusNames, QStringList{"Done"});
}

TEST_F(AllTasks, TheChoicesAndTheTabBecomeTheFilterAndClearingKeepsTheTab)
{
    TaskFilters choices{.Assignee = User{.Id = "u1"},
                        .ProjectID = "p1",
                        .StartDate = QDate(2026, 3, 10),
                        .EndDate = QDate(2026, 3, 12),
                        .Labels = {{.Id = 8}, {.Id = 3}},
                        .Priorities = {std::make_shared<PriorityLevelData1>("High")},
                        .TaskStatus = "Done"};

    const Testing::TimeZone phone("UTC");
    const TasksFilter filter = AllTasksFilter(choices, choices.TaskStatus);
    EXPECT_EQ(filter.AssigneeID, "u1");
    EXPECT_EQ(filter.ProjectID, "p1");
    EXPECT_EQ(filter.FromTime, 1773100800u); // 2026-03-10 00:00 UTC
    // The end day is included: the span is 259,199 seconds, three days less one second.
    EXPECT_EQ(filter.ToTime, 1773359999u);   // 2026-03-12 23:59:59 UTC
    EXPECT_EQ(filter.Labels, (std::vector<quint64>{8, 3}));
    EXPECT_EQ(filter.Priorities, QStringList{"high"});
    EXPECT_EQ(filter.StatusNames, QStringList{"Done"});

    // The same days, in the zone that the phone has when the list is asked for.
    {
        const Testing::TimeZone flown("America/Los_Angeles");
        const TasksFilter west = AllTasksFilter(choices, choices.TaskStatus);
        // Midnight comes 7 hours later in this zone: 1773100800 + 25200.
        EXPECT_EQ(west.FromTime, 1773126000u); // 2026-03-10 00:00 PDT
        EXPECT_EQ(west.ToTime, 1773385199u);   // 2026-03-12 23:59:59 PDT
    }

    choices.Clear();
    // `TaskStatus` survives `Clear`, so the result must equal a fresh filter for that tab.
    EXPECT_EQ(Json::Write(AllTasksFilter(choices, choices.TaskStatus)), Json::Write(AllTasksFilter({}, "Done")));
}

} // namespace
} // namespace Tillora
