/*
 * Checks the queries over the session's records and the field-by-field update of a task. The
 * fixture fills those records with one small organisation: providers belong to a scene, anchors to
 * a group, and scene objects form a tree by parent and depth. The queries walk these links in both
 * directions. Several compare pointers, so the tests hold on to the loaded objects instead of
 * building equal ones.
 */
#include "core/SessionRecords.h"
#include "engine/json/Json.h"
#include "records/scene/ProcedureMetadata.h"
#include "support/CoreTest.h"

using namespace Tillora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// std::invoke lets the getter be a pointer to a field or to a method, and applies it to objects as
// well as to pointers to them.
template<class List, class Getter>
QStringList Names(const List& items, Getter getter)
{
    QStringList names;
    for (const auto& item : items)
        names.append(std::invoke(getter, item));
    return names;
}

class Session : public Testing::CoreTest {
protected:
    Session()
    {
        Data().UserData.User.Id = "me";
        Data().OrganizationRelatedData = Engine::Json::Read<OrganizationRelatedResponseData>(R"({
            "members": [{"id": "ana", "firstName": "Ana"}],
            "localizationProviders": {"items": [
                {"id": "gps", "sceneID": "farm", "metadataSchemaDefinitionName": "Facility Space",
                 "content": {"__typename": "GPSLocation"}},
                {"id": "p1", "sceneID": "farm", "metadataSchemaDefinitionName": "Project Space", "createdAt": 9,
                 "content": {"__typename": "AnchorsGroup", "name": "Bay"}},
                {"id": "p2", "sceneID": "farm", "metadataSchemaDefinitionName": "default",
                 "content": {"__typename": "AnchorsGroup", "name": "Shed"}},
                {"id": "p3", "sceneID": "field", "metadataSchemaDefinitionName": "Facility Space",
                 "content": {"__typename": "AnchorsGroup", "name": "Gate"}}]},
            "anchors": {"items": [
                {"id": "a1", "anchorsGroupID": "p1", "content": {"__typename": "CloudAnchor"}},
                {"id": "a2", "anchorsGroupID": "p1", "content": {"__typename": "ImageAnchor", "note": "door"}},
                {"id": "a3", "anchorsGroupID": "p3", "content": {"__typename": "ImageAnchor"}}]}})");
        // Index 1 is p1, since the GPS provider stands first. The group is shared with the loaded
        // data, not copied, because the lookups by identity need the very same object.
        bay = Data().OrganizationRelatedData.LocalizationProviders.Items.at(1)->Group();
    }

    // Adds the object under provider p1, to which anchor a1 also leads. Only an object with a role
    // gets plan metadata, with its id as the title; one without, like a site or a procedure, has
    // none.
    static void AddObject(const QString& id, int depth, const QString& parent, const QString& role = {})
    {
        auto object = std::make_shared<SceneObjectData>();
        object->id = id;
        object->depthLevel = depth;
        object->parentID = parent;
        object->localizationProviderID = "p1";
        if (!role.isEmpty()) {
            auto item = std::make_shared<ProcedurePlanItemMetadata>();
            item->title = id;
            item->role = role;
            object->metadata = item;
        }
        Data().SceneData.SceneObjects.Items.push_back(object);
    }

    std::shared_ptr<AnchorsGroup> bay;
};

} // namespace

TEST_F(Session, ASecondGlobalObjectLeavesTheFirstAndItsHandlers)
{
    int raised = 0;
    Bus().TestEvents.OnTestOpen.Add(globals.Get(), [&] { ++raised; });
    const Ref second = Spawn<AppGlobals>();
    Spawn<DataManager>();
    Frames();

    Bus().TestEvents.OnTestOpen.Raise("x");
    // After the frames the second object is gone, while Instance, the user and the handler still
    // belong to the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(AppGlobals::Instance.Get(), globals.Get());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Data().UserData.User.Id, "me");
}

TEST_F(Session, GroupsAreFoundByFacilityAndSchema)
{
    const auto name = &AnchorsGroup::Name;
    // The GPS provider holds no anchors group and is left out. A facility is matched by the
    // provider's sceneID, so farm gives Bay and Shed but not Gate.
    EXPECT_THAT(Names(Data().GetOrganizationAnchorGroups(), name), ElementsAre("Bay", "Shed", "Gate"));
    EXPECT_THAT(Names(Data().GetOrganizationAnchorGroups("Facility Space"), name), ElementsAre("Gate"));
    EXPECT_THAT(Names(Data().GetFacilityAnchorGroups("farm"), name), ElementsAre("Bay", "Shed"));
    EXPECT_THAT(Names(Data().GetFacilityAnchorGroups("farm", "default"), name), ElementsAre("Shed"));
    EXPECT_THAT(Names(Data().GetSpaceAnchorGroups("farm"), name), ElementsAre("Bay"));
}

TEST_F(Session, AnchorsLeadToTheirGroupByIdentity)
{
    EXPECT_THAT(Names(Data().AnchorsGroupToAnchorDataList(bay), &AnchorData::Id), ElementsAre("a1", "a2"));
    EXPECT_THAT(Names(Data().AnchorGroupToImageAnchors(bay), &ImageAnchor::Note), ElementsAre("door"));
    EXPECT_EQ(Data().GetAnchorsGroupFromAnchorData(Data().GetAnchorDataFromAnchorId("a2")), bay);
    EXPECT_EQ(Data().GetFacilityIDFromAnchorData(Data().GetAnchorDataFromAnchorId("a3")), "field");
    EXPECT_EQ(GetProviderID(*bay), "p1");
    EXPECT_EQ(GetCreatedAt(*bay), 9u);

    // The copy has equal fields but another address, so neither its anchors nor its provider are
    // found.
    const auto copy = std::make_shared<AnchorsGroup>(*bay);
    EXPECT_THAT(Data().AnchorsGroupToAnchorDataList(copy), IsEmpty());
    EXPECT_EQ(GetProviderID(*copy), "");
}

TEST_F(Session, QueriesOverNothingFindNothing)
{
    // Taken before the records are emptied, so the loop can ask with an anchor that leads nowhere
    // as well as with null.
    const auto anchor = Data().GetAnchorDataFromAnchorId("a2");
    Data().OrganizationRelatedData = {};

    for (const auto& given : {anchor, DataManager::AnchorPtr()}) {
        EXPECT_EQ(Data().GetFacilityIDFromAnchorData(given), "");
        EXPECT_EQ(Data().GetMetadataSchemaForAnchorData(given), "");
        EXPECT_FALSE(Data().GetProcedurePlanMetadataFromAnchorData(given));
        EXPECT_FALSE(Data().GetWarningsFromAnchorData(given));
    }
    EXPECT_THAT(Data().DesiredAnchorGroupToAnchorDataList(), IsEmpty());
    EXPECT_THAT(Data().GetSelectedWorkflowSceneObjects(nullptr), IsEmpty());
    EXPECT_FALSE(GetCreator(*bay));
}

TEST_F(Session, ProceduresAreFoundByDepthParentAndRole)
{
    // gas comes in before its parent check, yet the workflow below lists site, then check, then
    // the three children.
    AddObject("gas", 2, "check", "warning");
    AddObject("site", 0, "");
    AddObject("check", 1, "site");
    AddObject("clean", 1, "site");
    AddObject("open", 2, "check", "step");
    AddObject("tip", 2, "check", "info");
    AddObject("wet", 2, "clean", "warning");
    const auto id = &SceneObjectData::id;
    const auto title = &ProcedurePlanItemMetadata::title;
    const auto anchor = Data().GetAnchorDataFromAnchorId("a1");

    EXPECT_THAT(Names(Data().GetProceduresFromAnchorData(anchor), id), ElementsAre("check", "clean"));
    EXPECT_THAT(Names(Data().GetProcedureStepsFromProcedure("check"), id), ElementsAre("open"));
    EXPECT_THAT(Names(Data().GetProcedureHints("check"), title), ElementsAre("tip"));
    EXPECT_THAT(Names(Data().GetWarningsFromAnchorData(anchor).value(), title), ElementsAre("gas", "wet"));
    EXPECT_THAT(Names(Data().GetWarningsFromAnchorGroup(bay, "clean"), title), ElementsAre("wet"));
    EXPECT_THAT(Names(Data().GetSelectedWorkflowSceneObjects(Data().GetSceneObjectByID("check")), id),
                ElementsAre("site", "check", "gas", "open", "tip"));

    // Only clean, the second procedure, gets plan metadata; check, the first, has none, so the
    // group reports none.
    Data().GetSceneObjectByID("clean")->metadata = std::make_shared<ProcedurePlanMetadata>();
    EXPECT_FALSE(Data().GetProcedurePlanMetadataFromAnchorGroup(bay)) << "only the first procedure counts";
}

TEST_F(Session, NobodyOwnsWhatHasNoOwner)
{
    Data().currentOrganization->Owner = User{.Id = "me"};
    EXPECT_TRUE(Data().IsUserOwnerOfOrganization());
    // Ids are compared with regard to case.
    EXPECT_FALSE(IsOwner({.Owner = User{.Id = "ME"}}));
    EXPECT_TRUE(IsAuthorMe({.Author = User{.Id = "me"}}));

    // With neither a user nor an owner on record, the two absences must not count as a match.
    Data().UserData = {};
    Data().currentOrganization->Owner.reset();
    EXPECT_FALSE(Data().IsUserOwnerOfOrganization());
    EXPECT_FALSE(IsAuthorMe({}));
    Data().currentOrganization.reset();
    EXPECT_FALSE(Data().IsMemberOwnerOfOrganization({}));
}

TEST_F(Session, AnUpdateIsAppliedFieldByField)
{
    const UpdateTaskPayloadInput update{.Title = "New", .Type = "finding", .AssigneeID = "ana", .Priority = "low"};
    TaskDetailsData task;
    task.DueTime = 4;
    // DueTime is not set in the update, yet it is applied too, which clears the 4 that the task
    // held. Strings become enum values, and the assignee's id is looked up among the members,
    // where ana yields the whole member.
    for (const char* field : {"Title", "Type", "AssigneeID", "Priority", "DueTime"})
        task.SetField(field, GetFieldValueFromPayload(update, field));

    EXPECT_EQ(task.Title, "New");
    EXPECT_EQ(task.Type, TaskType::finding);
    EXPECT_EQ(task.Assignee.value().FirstName, "Ana");
    EXPECT_EQ(task.Priority, TaskPriority::low);
    EXPECT_FALSE(task.DueTime);

    // An unknown member gives an empty value and a log entry, whereas an unknown enum name throws.
    // Case matters there: low is accepted, Low is not.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetFieldValueFromPayload({.AssigneeID = "gone"}, "AssigneeID")));
    EXPECT_TRUE(log.Contains("No member found with ID: gone"));
    EXPECT_THROW(GetFieldValueFromPayload({.Priority = "Low"}, "Priority"), std::invalid_argument);
}
