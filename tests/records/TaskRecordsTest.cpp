/*
 * Checks how task, organization and user records are read from JSON, and two operations on tasks:
 * setting a field by its name and narrowing filters to an organization. The reading tests compare
 * members with a literal JSON text. The others build their records in code, and look at what a
 * refused or dropped value leaves behind as well as at what is accepted.
 */
#include "engine/json/Json.h"
#include "records/organizations/OrganizationRelatedData.h"
#include "records/people/UserData.h"
#include "records/tasks/TaskOperations.h"
#include "records/tasks/TaskRelatedData.h"
#include "support/RuntimeTest.h"

using namespace Tillora;
namespace Json = Engine::Json;

TEST(TaskRecords, DetailsAreReadUnderTheirAlias)
{
    // The id is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
    // would end in 992.
    const auto answer = Json::Read<TaskDetailsPageResponseData>(R"({"TaskDetails": {"id": 9007199254740993,
        "title": "Vent", "type": "template", "priority": "low", "assignee": null, "dueTime": 1700000000,
        "reporter": {"id": "u1"}, "location": {"lat": 52, "long": -4, "alt": 0}, "parent": {"id": 2},
        "steps": [{"id": 5, "author": {"id": "u1"}, "content": "Open", "isCompleted": true}],
        "sceneObjects": [{"id": "s1", "locked": true}]}})");

    const TaskDetailsData& task = answer.TaskDetails.value();
    EXPECT_EQ(task.Id, 9007199254740993u);
    EXPECT_EQ(task.Type, TaskType::template_);
    EXPECT_EQ(task.Priority, TaskPriority::low);
    // A null assignee and a start time that is not there both read as empty.
    EXPECT_FALSE(task.Assignee || task.StartTime);
    EXPECT_EQ(task.DueTime, 1700000000u);
    EXPECT_EQ(task.Location.value().Long, -4);
    EXPECT_EQ(task.Parent.value().Id, 2u);
    EXPECT_TRUE(task.Steps.at(0).HasFullData());
    EXPECT_TRUE(task.ToTaskData().SceneObjects.at(0)->locked);
}

TEST(TaskRecords, SetFieldTakesOnlyTheMembersOwnType)
{
    TaskDetailsData task;
    // Set beforehand, so that clearing it with an empty value below can be seen.
    task.DueTime = 5;
    task.SetField("Title", QString("New"));
    // The field's name is `AssigneeID`, but it takes a whole `User` and sets `Assignee`.
    task.SetField("AssigneeID", User{.Id = "u2"});
    task.SetField("StartTime", quint64(3));
    task.SetField("DueTime", {});

    // In turn: a wrong type, an empty value for the title, an empty value for the assignee, a name
    // in the wrong case, and text for a time. An empty value clears `DueTime` but not the
    // assignee.
    const std::pair<QString, TaskFieldValue> refused[] = {
        {"Title", quint64(5)}, {"Title", {}}, {"AssigneeID", {}}, {"title", QString("x")}, {"StartTime", QString("x")}};
    for (const auto& [name, value] : refused)
        EXPECT_THROW(task.SetField(name, value), std::invalid_argument) << name.toStdString();

    // The refused calls must have left the earlier values alone.
    EXPECT_EQ(task.Title, "New");
    EXPECT_EQ(task.Assignee.value().Id, "u2");
    EXPECT_EQ(task.StartTime, 3u);
    EXPECT_FALSE(task.DueTime);
}

TEST(TaskRecords, FiltersKeepOnlyWhatTheOrganizationHas)
{
    OrganizationRelatedResponseData organization{.Members = {{.Id = "u1"}},
                                                 .Labels = {.Items = {{.Id = 3}}},
                                                 .Statuses = {.Items = {{.Name = "Done"}}},
                                                 .Projects = {{.Id = "p1"}}};
    // Label 8 is not in the organization and goes, while label 3 stays. The start date and the
    // priority are kept although the organization above lists nothing for them.
    TaskFilters kept{.Assignee = User{.Id = "u1"},
                     .ProjectID = "p1",
                     .StartDate = QDate(2026, 3, 10),
                     .Labels = {{.Id = 8}, {.Id = 3}},
                     .Priorities = {std::make_shared<PriorityLevelData1>("High")},
                     .TaskStatus = "Done"};
    kept.KeepOnlyThoseOf(organization);
    EXPECT_EQ(kept.Assignee->Id, "u1");
    EXPECT_EQ(kept.ProjectID, "p1");
    EXPECT_EQ(kept.StartDate, QDate(2026, 3, 10));
    ASSERT_EQ(kept.Labels.size(), 1u);
    EXPECT_EQ(kept.Labels.front().Id, 3u);
    EXPECT_EQ(kept.Priorities.size(), 1u);
    EXPECT_EQ(kept.TaskStatus, "Done");

    // Nothing here is known to the organization: the two optionals are reset, and the status
    // becomes an empty string.
    TaskFilters dropped{.Assignee = User{.Id = "u2"}, .ProjectID = "p2", .TaskStatus = "Blocked"};
    dropped.KeepOnlyThoseOf(organization);
    EXPECT_FALSE(dropped.Assignee);
    EXPECT_FALSE(dropped.ProjectID);
    EXPECT_TRUE(dropped.TaskStatus.isEmpty());
}

TEST(UserRecords, ClaimsAreReadByTheirOwnNames)
{
    const auto claims = Json::Read<UserInfoKeyCloakData>(R"({"exp": 60, "jti": "x", "preferred_username": "ana",
        "allowed-origins": ["/*"], "realm_access": {"roles": ["staff"]}, "email_verified": true,
        "organization": {"north": {"id": "o1", "isPublic": ["true"]}, "south": {"id": "o2"}}})");

    // `exp` counts seconds from the start of 1970 in UTC, so 60 is one minute past midnight.
    EXPECT_EQ(claims.ExpirationDateTime().toString(Qt::ISODate), "1970-01-01T00:01:00Z");
    EXPECT_EQ(claims.PreferredUsername, "ana");
    EXPECT_EQ(claims.RealmAccess.value().Roles, QStringList{"staff"});
    EXPECT_TRUE(claims.EmailVerified);
    // The JSON object's entries become a list of name and value pairs, so the second one is
    // "south".
    EXPECT_EQ(claims.Organizations.at(1).second.Id, "o2");
}
