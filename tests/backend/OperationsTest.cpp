// Sends every operation to the sandbox, and reads its answer into its record.

#include "backend/markers/MarkerPose.h"
#include "backend/requests/AIRequests.h"
#include "backend/requests/BimRequests.h"
#include "backend/requests/DeviceRequests.h"
#include "backend/requests/OrganizationRequests.h"
#include "backend/requests/ProjectDashboardRequests.h"
#include "backend/requests/ProjectRequests.h"
#include "backend/requests/SceneObjectsRequests.h"
#include "backend/requests/TaskRequests.h"
#include "support/BackendTest.h"

#include <QDirIterator>

using namespace Tillora;
using Testing::Sandbox;

namespace {

const QString Farm = Sandbox::SeedId(2, 1);
const QString Greenhouse = Sandbox::SeedId(3, 1);
const QString MainHall = Sandbox::SeedId(4, 1);

// Tests that cover whole folders of documents end with ExpectAllSent. It has to come last, as it
// looks only at the requests recorded up to then.
class OperationsTest : public Testing::BackendTest {
protected:
    /// So that a new document cannot be left out of these tests.
    void ExpectAllSent(const QStringList& folders)
    {
        // A document counts as sent only if the text of its file equals a recorded query, so a
        // query that differs in any character is reported with its file path.
        QStringList sent;
        for (const auto& request : sandbox.Requests())
            sent.append(request.query);
        for (const auto& folder : folders) {
            QDirIterator files(":/backend/documents/" + folder);
            // A folder that is misspelt or empty gives no files, and without this check the loop
            // below would pass without comparing anything.
            EXPECT_TRUE(files.hasNext()) << folder.toStdString();
            while (files.hasNext())
                EXPECT_TRUE(sent.contains(GraphQLRequest::FromFile(files.next()).Query))
                    << files.filePath().toStdString();
        }
    }

    // Asks the backend anew, so it shows what was kept and not just what a mutation answered. A
    // missing task makes value() throw, which fails the test.
    static TaskDetailsData Details(quint64 id)
    {
        return Fetch(TaskRequests().TaskDetailsPage({{id}})).TaskDetails.value();
    }

    QString IconFile(const QString& name)
    {
        const QString path = dataFolder.filePath(name);
        QImage icon(8, 8, QImage::Format_RGB32);
        // A QImage made from a size starts with undefined pixels, so it is filled before it is
        // saved.
        icon.fill(Qt::green);
        icon.save(path, "PNG");
        return path;
    }

    // Two different poses, so that an update which changed nothing would be noticed.
    const TransformMatrixPayloadInput here = MarkerPose::ToPayload({1, 2, 3}, {});
    const TransformMatrixPayloadInput there = MarkerPose::ToPayload({4, 5, 6}, {});
};

TEST_F(OperationsTest, Tasks)
{
    const TaskRequests tasks;
    // This is 2^64 - 59. It does not fit a signed 64-bit number, and a double would round it to
    // 2^64, so the id survives only if it is read as an unsigned integer all the way.
    constexpr quint64 HugeId = 18446744073709551557u;
    const auto board = Fetch(tasks.TaskDashboardPage({.DailyTasksFilter = {.Query = "first-aid"}}));
    EXPECT_EQ(board.DailyTasks.value().Items.at(0).Id, HugeId);
    EXPECT_GT(board.Tasks.value().PageInfo.value().TotalItems, 10u);
    EXPECT_EQ(Details(HugeId).Assignee.value().FirstName, "Priya");
    // Both ends of one relation: 102 names 101 as its parent, and 101 counts its children.
    EXPECT_EQ(Details(101).Children.size(), 2u);
    EXPECT_EQ(Details(102).Parent.value().Id, 101u);

    const auto created =
        Fetch(tasks.CreateTask({{.Title = "Mend the vent", .ProjectID = Greenhouse}})).CreateTask.value();
    const quint64 id = created.Id;
    EXPECT_EQ(created.Reporter.value().FirstName, "Olivia");
    // Only the priority is in the mask. The answer is checked by id here, and the new value is
    // read back further down.
    EXPECT_EQ(Fetch(tasks.UpdateTask({{id}, {.Priority = "low", .UpdateMask = {"Priority"}}})).UpdateTask.value().Id,
              id);

    const quint64 step = Fetch(tasks.CreateTaskStep({id, "Find the ladder", false})).Step.value().Id;
    EXPECT_EQ(Fetch(tasks.UpdateTaskStep({{id, step}, {.Content = "Climb", .IsCompleted = true}})).Step.value().Id,
              step);
    EXPECT_TRUE(Fetch(tasks.SetTaskPosition({id, MainHall, here})).SetTaskPosition);
    // Setting a position answers with a mere yes, so the id that the update and the removal need
    // is read from the task.
    const QString place = Details(id).SceneObjects.at(0)->id;
    EXPECT_TRUE(Fetch(tasks.UpdateTaskPosition({id, place, there})).UpdateTaskPosition);

    // One read after all the changes shows that the priority, the step and the move were each
    // kept. It must come before the position and the step are removed.
    const auto changed = Details(id);
    EXPECT_EQ(changed.Priority, TaskPriority::low);
    EXPECT_TRUE(changed.Steps.at(0).IsCompleted);
    EXPECT_EQ(changed.SceneObjects.at(0)->transform.value().data, there.Data);

    EXPECT_TRUE(Fetch(tasks.UnsetTaskPosition({id, place})).UnsetTaskPosition);
    EXPECT_TRUE(Fetch(tasks.DeleteTaskStep({id, step})).DeleteTaskStep);
    EXPECT_TRUE(Fetch(tasks.DeleteTask({.Filter = {id}, .SoftDelete = true})).DeleteTask);
    // A soft delete keeps the task, so a search that includes archived ones still finds it, marked
    // as archived.
    EXPECT_TRUE(Fetch(tasks.RetrieveTasks({{.Query = "the vent", .ArchiveInclusion = "all"}}))
                    .Tasks.value()
                    .Items.at(0)
                    .Archived);
    ExpectAllSent({"tasks"});
}

TEST_F(OperationsTest, WhatTasksHold)
{
    const TaskRequests tasks;
    constexpr quint64 Task = 112;

    const quint64 label = Fetch(tasks.CreateTaskLabel({{"Frost", "#AACCEE"}})).Label.value().Id;
    EXPECT_EQ(Fetch(tasks.AssignTaskLabel({{Task, label}})).Labels.back().Name, "Frost");
    // Checked by id, since another label could bear the same name. Each also holds for an empty
    // list, so the task need not have other labels.
    EXPECT_THAT(Fetch(tasks.RemoveLabelFromTask({{Task, label}})).Labels,
                testing::Each(testing::Field(&LabelData::Id, testing::Ne(label))));
    EXPECT_TRUE(Fetch(tasks.DeleteTaskLabel({{label}})).IsDeleted);

    // The comment is made, changed, listed and deleted under one id, so these steps cannot change
    // places.
    const quint64 comment = Fetch(tasks.CreateTaskComment({{Task, "Torn"}})).Comment.value().Id;
    EXPECT_EQ(Fetch(tasks.UpdateTaskComment({{Task, comment}, {"Mended"}})).Comment.value().Content, "Mended");
    EXPECT_EQ(Fetch(tasks.RetrieveTaskComments({{Task}})).Comments.value().Items.at(0).Id, comment);
    EXPECT_TRUE(Fetch(tasks.DeleteTaskComment({{Task, comment}})).CommentDeleted);

    EXPECT_EQ(Fetch(tasks.RetrieveTaskAttachments({{101}})).Attachments.value().Items.size(), 4u);
    // The answer holds both the attachment's record and the form fields for sending the file. No
    // file is sent here, and the record can be deleted all the same.
    const auto upload =
        Fetch(tasks.CreateAttachmentWithPolicy({{"a.png", "image/png", Task}})).AttachmentWithPolicy.value();
    EXPECT_FALSE(upload.Policy.value().FormData.empty());
    EXPECT_TRUE(Fetch(tasks.DeleteTaskAttachment({{upload.Attachment.value().Id, Task}})).IsDeleted);

    EXPECT_EQ(Fetch(tasks.CreateTaskStatus({{.Name = "Waiting", .Category = "active"}})).TaskStatus.value().Name,
              "Waiting");
    // Five statuses are there from the start, as the test of organizations counts, and "Waiting"
    // makes six. The count therefore has to stand between creating and deleting it.
    EXPECT_EQ(Fetch(tasks.RetrieveStatuses({})).TaskStatuses.value().Items.size(), 6u);
    EXPECT_TRUE(Fetch(tasks.DeleteTaskStatus({{"Waiting"}})).IsDeleted);
    ExpectAllSent({"labels", "comments", "attachments", "statuses"});
}

TEST_F(OperationsTest, Organizations)
{
    const OrganizationRequests requests;
    EXPECT_EQ(Fetch(requests.RetrieveOrganizations()).Organizations.at(0)->Owner.value().FirstName, "Olivia");
    // Counted before a member is removed further down.
    EXPECT_EQ(Fetch(requests.OrganizationMembers()).OrganizationMembers.size(), 4u);
    // Neither call takes input, but one sends an empty object and the other sends no variables at
    // all.
    EXPECT_EQ(sandbox.Requests("Organizations").at(0).variables.Serialize(), "{}");
    EXPECT_TRUE(sandbox.Requests("Members").at(0).variables.IsNull());

    const auto related = Fetch(requests.OrganizationRelatedData({}));
    EXPECT_EQ(related.Labels.Items.size(), 6u);
    EXPECT_EQ(related.Statuses.Items.size(), 5u);
    EXPECT_GT(related.TasksCount, 10);
    EXPECT_TRUE(related.LocalizationProviders.Items.at(0)->Content);
    EXPECT_GE(related.Anchors.Items.size(), 7u);

    const TransformMatrixDataNetwork pose(MarkerPose::ToMatrix({1, 2, 3}, {}));
    const auto anchor = Fetch(requests.UpdateImageAnchor({{Sandbox::SeedId(5, 4)}, {true, pose}})).UpdatedImageAnchor;
    // The cast to a reference throws if the content is of another kind, so a wrongly read anchor
    // fails the test instead of giving a null pointer.
    EXPECT_TRUE(dynamic_cast<ImageAnchor&>(*anchor->Content).Registered);

    EXPECT_TRUE(Fetch(requests.InviteUser({"newcomer@tillora.example"})).IsSuccess);
    EXPECT_TRUE(Fetch(requests.RemoveUserFromOrganization(Sandbox::SeedId(1, 3))).MemberRemoved);
    EXPECT_TRUE(Fetch(requests.UpdateOrganization({.name = "Green Valley"})).OrganizationUpdated);
    const QString created = Fetch(requests.CreateOrganization({.name = "Moor Farm"})).CreatedOrganization->Id;
    EXPECT_TRUE(Fetch(requests.DeleteOrganization(created)).OrganizationDeleted);

    const QString open = Fetch(requests.GetPublicOrganizations()).Organizations.at(0)->Id;
    EXPECT_TRUE(Fetch(requests.JoinPublicOrganization(open)).JoinedOrganization);
    // Leaving takes no id, so the header has to name the organization that was just joined.
    Gateway().SetOrganizationHeader(open);
    EXPECT_TRUE(Fetch(requests.LeaveOrganization()).LeftOrganization);
    ExpectAllSent({"organizations"});
}

TEST_F(OperationsTest, OrganizationIcons)
{
    const OrganizationRequests requests;
    // The quotes in the name have to be escaped in the header of the form part, or the name would
    // end at the first of them.
    const QString icon = IconFile("my \"logo\".png");
    const auto created = Await(requests.CreateOrganization({.name = "Moor Farm"}, icon));
    EXPECT_TRUE(created.value().Data->CreatedOrganization->Icon.startsWith("https://"));
    const auto form = sandbox.Requests("CreateOrganization").at(0).form;
    // A file goes out as a form of three parts: the operation with null in place of the icon, a
    // map that ties file 0 to that variable, and the file itself.
    ASSERT_EQ(form.size(), 3u);
    EXPECT_TRUE(form[0].value.contains(R"("icon":null)"));
    EXPECT_EQ(form[1].value, R"({ "0": ["variables.input.icon"] })");
    // Equal sizes show that the whole file arrived.
    EXPECT_EQ(form[2].size, QFileInfo(icon).size());

    const auto update = [&](const QString& path) {
        return Await(requests.UpdateOrganization({.name = "Green Valley"}, path));
    };
    EXPECT_TRUE(update(icon));
    // A file that cannot be read throws out of the call, unlike a failure at the backend, which
    // gives a false result.
    EXPECT_THROW(update(icon + ".gone"), std::runtime_error);
    sandbox.AddFault({.operation = "UpdateOrganization", .status = 500});
    sandbox.AddFault({.operation = "UpdateOrganization", .body = R"({"data":{"organizationUpdated":false}})"});
    sandbox.ExpireTokens();
    // Three ways to fail: an error status, a sound answer that says false, and expired tokens.
    for (int failure = 0; failure < 3; ++failure)
        EXPECT_FALSE(update(icon));
    // One request for the update that worked and one for each of the three failures make four.
    // That leaves none for the missing file and no second try after a failure.
    EXPECT_EQ(sandbox.Requests("UpdateOrganization").size(), 4u);
    EXPECT_TRUE(log.Contains("Unexpected Exception"));
}

TEST_F(OperationsTest, FacilitiesAndTheirModels)
{
    const ProjectRequests projects;
    EXPECT_EQ(Fetch(projects.RetrieveProjects({})).Projects.value().Items.size(), 3u);
    const auto created = Fetch(projects.CreateProject({"Barn", "For hay"})).Response.value();
    const QString id = created.Project.value().Id;
    EXPECT_FALSE(created.UploadPolicy.value().FormData.empty());
    // Only the name is given, so the description from the creation has to stay.
    EXPECT_EQ(Fetch(projects.UpdateProject({{id}, {.name = "Old Barn"}})).Project.value().Description, "For hay");
    // No model was uploaded, so the time must come out as no value and not as a zero date.
    EXPECT_EQ(Fetch(projects.RetrieveProject({id})).Project.value().ProcessingStartedAt, std::nullopt);
    EXPECT_TRUE(Fetch(projects.DeleteProject({id})).Ok);

    // One request fills all the parts checked below, and each part takes the facility's id
    // separately.
    const auto dashboard = Fetch(
        ProjectDashboardRequests().RetrieveProjectDashboard({{Greenhouse}, {Greenhouse}, {Greenhouse}, Greenhouse}));
    EXPECT_TRUE(dashboard.Project.value().GlbUrl.endsWith(".glb"));
    EXPECT_EQ(dashboard.Layers.Items.size(), 2u);
    EXPECT_EQ(dashboard.IfcTypeGroups.Items.size(), 4u);
    EXPECT_GT(dashboard.ProjectIFCTypes.TypeSummaries.at(0).Count, 0);
    EXPECT_EQ(dashboard.Devices.size(), 5u);

    EXPECT_FALSE(Fetch(IfcTypeGroupRequests().RetrieveIfcTypeGroups({Greenhouse}))
                     .IfcTypeGroups.value()
                     .Items.at(0)
                     .IfcTypes.isEmpty());
    IfcNode leaf = Fetch(BimTreeRequests().RetrieveBimTree(Greenhouse)).BimTree.value().roots.at(0);
    // Goes down the last child of each node until one has no children. The child lives inside
    // leaf, so it is copied first; assigning it directly would overwrite the children it is being
    // read from.
    while (!leaf.children.empty())
        leaf = IfcNode(leaf.children.back());
    const auto element = Fetch(BimElementRequests().RetrieveBimElement(Greenhouse, leaf.id)).BimElement.value();
    EXPECT_GT(element.Depth, 3);
    // The tree and the single element come from different operations and must agree on the global
    // id.
    EXPECT_EQ(element.IfcGlobalId, leaf.ifc_global_id);
    EXPECT_TRUE(element.Properties.IsObject());
    ExpectAllSent({"projects", "bim"});
}

TEST_F(OperationsTest, DevicesAndScenes)
{
    const DeviceRequests devices;
    const SceneObjectsRequests scenes;
    const QString spare = Sandbox::SeedId(6, 6);
    EXPECT_EQ(Fetch(devices.GetDevices(Farm, std::nullopt)).Devices.size(), 6u);
    const auto sensor = Fetch(devices.GetDeviceById(spare, Greenhouse)).Devices.at(0);
    // lastN is sent as text, and "3" has to bring three points.
    const auto series = Fetch(devices.GetTimeSeries(sensor->Id, sensor->PrimarySensorAttribute().value().Name,
                                                    TimeSeriesFilter{.lastN = "3"}));
    EXPECT_EQ(series.TimeSeries.value().DataPoints.value().size(), 3u);

    EXPECT_EQ(Fetch(devices.AssignDeviceToProject({spare, Greenhouse})).AssignDeviceToProject->Projects,
              QStringList{Greenhouse});
    EXPECT_TRUE(Fetch(devices.SetDevicePosition({spare, Greenhouse, MainHall, here})).SetDevicePosition);
    // Setting a position does not tell the new object's id, so the object is found by the device
    // it refers to. Objects without an external reference are passed over before the reference is
    // read.
    const auto placed = Fetch(scenes.RetrieveSceneObjects({.sceneID = Greenhouse})).SceneObjects.value().Items;
    const auto place = std::ranges::find_if(placed, [&](const auto& object) {
        return object->externalReference && object->externalReference->sourceID == spare;
    });
    // Stops the test here, since reading through the end iterator below would be undefined.
    ASSERT_NE(place, placed.end());
    EXPECT_TRUE(Fetch(devices.UpdateDevicePosition({spare, Greenhouse, (*place)->id, there})).UpdateDevicePosition);
    EXPECT_TRUE(Fetch(devices.UnsetDevicePosition({spare, Greenhouse, (*place)->id})).UnsetDevicePosition);
    EXPECT_EQ(Fetch(devices.RemoveDeviceFromProject({spare, Greenhouse})).RemoveDeviceFromProject.value().Id, spare);

    const auto scene =
        Fetch(scenes.RetrieveScene({SceneObjectsFilter{.sceneID = Greenhouse}, AssetFilter{.sceneID = Greenhouse}}));
    // PlanItem gives null for objects of other kinds, so only the plan items are counted.
    EXPECT_EQ(std::ranges::count_if(scene.SceneObjects.Items,
                                    [](const auto& object) { return object->PlanItem() != nullptr; }),
              8);
    EXPECT_FALSE(scene.Assets.IsListEmpty());
    const auto media =
        Fetch(scenes.RetrieveMediaSceneObjects({.sceneID = Greenhouse, .assetTypes = QStringList{"media"}}));
    EXPECT_TRUE(media.SceneObjects.value().Items.at(0).asset.value().content.value().source.startsWith("https://"));
    ExpectAllSent({"devices", "scenes"});
}

TEST_F(OperationsTest, TheAssistant)
{
    const AIRequests assistant;
    const auto fields = Fetch(
        assistant.GenerateTaskFields({{"Fix the irrigation pump", {"TASK_FIELD_STEPS"}, "FACILITY_TYPE_GREENHOUSE"}}));
    EXPECT_FALSE(fields.GeneratedTaskFields.value().Steps.at(0).Content.isEmpty());
    // Only the presence of task 104 is checked, not its rank or what else is listed.
    EXPECT_THAT(Fetch(assistant.GenerateTaskSummary({})).GeneratedSummary.value().taskPriorityOrder,
                testing::Contains(104u));

    // The handlers below write to these locals by reference, so the test waits for the end of the
    // chat before it reads them.
    QStringList chunks;
    bool ended = false;
    const auto chat = assistant.CreateChatSubscription("What is due today?", "");
    chat->OnMessage.Add(chat.get(), [&](const GraphQLSubscriptionResult<ChatSubscriptionResponseData>& message) {
        chunks.append(message.ResponseData.value().Chat.value().Response);
    });
    chat->OnCompleted.Add(chat.get(), [&] { ended = true; });
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    // More than two pieces show that the reply came as a stream and not as one message.
    EXPECT_GT(chunks.size(), 2);
    EXPECT_EQ(sandbox.Requests("Chat").at(0).variables.Serialize(Engine::Json::Layout::Compact),
              R"({"input":{"prompt":"What is due today?"}})");
    ExpectAllSent({"assistant"});
}

TEST_F(OperationsTest, AServerOfAnUnknownAuthorityIsNotTrusted)
{
    const Sandbox stranger;
    Gateway().config = Engine::Json::Read<Config>(stranger.Config()["backend"], "backend");
    // The new config takes effect only with a client built after it, so the order of these two
    // lines matters.
    Gateway().CreateGraphQLClient();

    EXPECT_EQ(Await(OrganizationRequests().RetrieveOrganizations()).ErrorType, ErrorTypeEnum::NetworkError);
    // The subscription returns no error to the caller here, so its failure is looked for in the
    // log. Holding it in a variable keeps it alive during the wait.
    const auto chat = AIRequests().CreateChatSubscription("Hello", {});
    EXPECT_TRUE(WaitUntil([&] { return log.Contains("Failed to create subscription"); }));
    // The connection is refused before any request gets through, so the stranger has recorded
    // nothing.
    EXPECT_TRUE(stranger.Requests().empty());
}

} // namespace
