/*
 * Answers questions about procedures by filtering the session's flat list of scene objects, whose
 * tree exists only as `depthLevel` and `parentID`. The helpers at the top each narrow a list by
 * depth, parent or role, and the methods chain them. Queries that start from an anchor go to its
 * group first, and from there to the objects with that group's provider ID; those that start from
 * a procedure's ID search the whole session by parent. Nothing is cached, so each call filters
 * anew.
 */
#include "core/DataManager.h"
#include "core/Queries.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {

using namespace Queries;

using PlanItems = DataManager::PlanItems;

namespace {

// Levels of the tree: an item at 2 names its procedure at 1 as parent, and that one names its
// facility at 0.
constexpr int FacilityDepth = 0;
constexpr int ProcedureDepth = 1;
constexpr int ItemDepth = 2;

SceneObjectList AtDepth(const SceneObjectList& objects, int depth)
{
    return Where(objects, [depth](const SceneObjectData& object) { return object.depthLevel == depth; });
}

SceneObjectList ChildrenOf(const SceneObjectList& objects, const QString& parentID)
{
    return Where(objects, [&](const SceneObjectData& object) { return object.parentID == parentID; });
}

// The role is stored as text and compared with the enumerator's own name, so renaming a
// `ProcedureItemRole` value stops it from matching stored records. The name is made once, not for
// each item.
auto HasRole(ProcedureItemRole role)
{
    return [name = Engine::EnumName(role)](const ProcedurePlanItemMetadata& item) { return item.role == name; };
}

// Objects without plan item metadata have no role and drop out, whatever role is asked for.
SceneObjectList WithRole(const SceneObjectList& objects, ProcedureItemRole role)
{
    return Where(objects, [hasRole = HasRole(role)](const SceneObjectData& object) {
        const auto item = object.PlanItem();
        return item && hasRole(*item);
    });
}

// Keeps two cases apart: nullopt stays nullopt, while items of which none has the role become an
// empty list.
std::optional<PlanItems> WithRole(const std::optional<PlanItems>& items, ProcedureItemRole role)
{
    return items ? std::optional(Where(*items, HasRole(role))) : std::nullopt;
}

// Objects whose `PlanItem` is null are left out, so the result can be shorter than `objects` and
// its positions need not match.
PlanItems ItemsOf(const SceneObjectList& objects)
{
    return Collect(objects, &SceneObjectData::PlanItem);
}

PlanItems ItemsBelow(const SceneObjectList& objects, const QString& parentID, ProcedureItemRole role)
{
    return ItemsOf(WithRole(ChildrenOf(AtDepth(objects, ItemDepth), parentID), role));
}

} // namespace

DataManager::SceneObjectPtr DataManager::GetSceneObjectAtLevel0(const SceneObjectList& sceneObjects)
{
    return First(sceneObjects, [](const SceneObjectData& object) { return object.depthLevel == FacilityDepth; });
}

DataManager::SceneObjectPtr DataManager::GetSceneObjectByID(const QString& id) const
{
    return First(SceneObjects(), [&](const SceneObjectData& object) { return object.id == id; });
}

SceneObjectList DataManager::GetSceneObjectsFromAnchorGroup(const GroupPtr& anchorsGroup) const
{
    if (!anchorsGroup)
        return {};
    // The group's provider ID is looked up once, in the capture, and then compared with each
    // object.
    const auto objects = Where(SceneObjects(), [id = ProviderIdOf(anchorsGroup)](const SceneObjectData& object) {
        return object.localizationProviderID == id;
    });
    Log::Info("sceneObjects for anchor group {0} count: {1}", anchorsGroup->Name, objects.size());
    return objects;
}

SceneObjectList DataManager::GetProceduresFromAnchorGroup(const GroupPtr& anchorsGroup) const
{
    return AtDepth(GetSceneObjectsFromAnchorGroup(anchorsGroup), ProcedureDepth);
}

SceneObjectList DataManager::GetProceduresFromAnchorData(const AnchorPtr& anchorData) const
{
    return GetProceduresFromAnchorGroup(GetAnchorsGroupFromAnchorData(anchorData));
}

// With several procedures in the group, the first in the session's order counts; with none the
// result is null.
DataManager::PlanPtr DataManager::GetProcedurePlanMetadataFromAnchorGroup(const GroupPtr& anchorsGroup) const
{
    const auto procedures = GetProceduresFromAnchorGroup(anchorsGroup);
    return procedures.empty() ? nullptr : procedures.front()->Plan();
}

DataManager::PlanPtr DataManager::GetProcedurePlanMetadataFromAnchorData(const AnchorPtr& anchorData) const
{
    return GetProcedurePlanMetadataFromAnchorGroup(GetAnchorsGroupFromAnchorData(anchorData));
}

// Gives nullopt, never an empty list, when the group has no items.
std::optional<PlanItems> DataManager::GetProcedurePlanItemMetadataFromAnchorGroup(const GroupPtr& anchorsGroup) const
{
    const auto items = ItemsOf(AtDepth(GetSceneObjectsFromAnchorGroup(anchorsGroup), ItemDepth));
    return items.empty() ? std::nullopt : std::optional(items);
}

std::optional<PlanItems> DataManager::GetProcedurePlanItemMetadataFromAnchorData(const AnchorPtr& anchorData) const
{
    return GetProcedurePlanItemMetadataFromAnchorGroup(GetAnchorsGroupFromAnchorData(anchorData));
}

// Three outcomes: nullopt when the group has no items, an empty list when it has some but no
// warnings, else the warnings.
std::optional<PlanItems> DataManager::GetWarningsFromAnchorData(const AnchorPtr& anchorData) const
{
    return WithRole(GetProcedurePlanItemMetadataFromAnchorData(anchorData), ProcedureItemRole::warning);
}

std::optional<PlanItems> DataManager::GetHintsFromAnchorData(const AnchorPtr& anchorData) const
{
    return WithRole(GetProcedurePlanItemMetadataFromAnchorData(anchorData), ProcedureItemRole::info);
}

// Unlike the query by anchor data, this takes just the items directly under `parentID`, and
// answers with an empty list when there are none.
PlanItems DataManager::GetWarningsFromAnchorGroup(const GroupPtr& anchorsGroup, const QString& parentID) const
{
    return ItemsBelow(GetSceneObjectsFromAnchorGroup(anchorsGroup), parentID, ProcedureItemRole::warning);
}

PlanItems DataManager::GetHintsFromAnchorGroup(const GroupPtr& anchorsGroup, const QString& parentID) const
{
    return ItemsBelow(GetSceneObjectsFromAnchorGroup(anchorsGroup), parentID, ProcedureItemRole::info);
}

// Direct children at whatever depth they claim; deeper descendants are not followed.
SceneObjectList DataManager::GetSceneObjectsFromProcedure(const QString& procedureID) const
{
    return ChildrenOf(SceneObjects(), procedureID);
}

SceneObjectList DataManager::GetProcedureStepsFromProcedure(const QString& procedureID) const
{
    return WithRole(GetSceneObjectsFromProcedure(procedureID), ProcedureItemRole::step);
}

SceneObjectList DataManager::GetProcedureWarningSceneObjects(const QString& procedureID) const
{
    return WithRole(GetSceneObjectsFromProcedure(procedureID), ProcedureItemRole::warning);
}

SceneObjectList DataManager::GetProcedureHintSceneObjects(const QString& procedureID) const
{
    return WithRole(GetSceneObjectsFromProcedure(procedureID), ProcedureItemRole::info);
}

PlanItems DataManager::GetProcedureWarnings(const QString& procedureID) const
{
    return ItemsOf(GetProcedureWarningSceneObjects(procedureID));
}

PlanItems DataManager::GetProcedureHints(const QString& procedureID) const
{
    return ItemsOf(GetProcedureHintSceneObjects(procedureID));
}

// Lists the facility, then the procedure, then its items. For procedure p1 under facility f1 with
// items a and b that is f1, p1, a, b; if no facility matches, it is p1, a, b.
SceneObjectList DataManager::GetSelectedWorkflowSceneObjects(const SceneObjectPtr& selectedProcedureData) const
{
    if (!selectedProcedureData) {
        Log::Warning("No procedure found: ");
        return {};
    }
    SceneObjectList workflow = AtDepth(GetSceneObjectsFromProcedure(selectedProcedureData->id), ItemDepth);
    // Both inserts go to the front, so the procedure has to go in before its parent for the
    // facility to end up first.
    workflow.insert(workflow.begin(), selectedProcedureData);
    const auto parent = First(SceneObjects(), [&](const SceneObjectData& object) {
        // The depth is checked along with the ID, so a parent that is not a facility is left out.
        return object.depthLevel == FacilityDepth && object.id == selectedProcedureData->parentID;
    });
    if (parent)
        workflow.insert(workflow.begin(), parent);
    return workflow;
}

} // namespace Tillora
