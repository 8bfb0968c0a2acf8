/*
 * Joins the IFC tree to the model's nodes by name. Map indexes the IFC records by global id, then
 * visits the model and puts an IfcElementData on each node below the root whose name is a known
 * id. The finders search those components and not the node names, so they have something to find
 * only after Map has run.
 */
#include "features/viewer/bim/IfcModelMapper.h"

#include "engine/json/Json.h"

namespace Tillora {
namespace {

using GlobalIdLookup = QHash<QString, const IfcNode*>;

// The lookup points into the given vectors, which must stay alive and unchanged while it is used.
// A node without an id is left out, but its children are still indexed. If an id occurs twice, the
// later one in depth-first order replaces the earlier.
void Flatten(const std::vector<IfcNode>& nodes, GlobalIdLookup& lookup)
{
    for (const auto& node : nodes) {
        if (!node.ifc_global_id.isEmpty())
            lookup.insert(node.ifc_global_id, &node);
        Flatten(node.children, lookup);
    }
}

void Tag(Node& object, const IfcNode& source)
{
    auto* element = object.AddComponent<IfcElementData>();
    element->Id = source.id;
    element->IfcGlobalId = source.ifc_global_id;
    element->IfcType = source.ifc_type;
    element->OriginalName = source.name;
    element->Depth = source.depth;
    // FriendlyType reads the component's IfcType, so that must be set by now. Without a type the
    // node keeps its current name and is not called "Unknown".
    element->DisplayName = source.ifc_type.isEmpty() ? object.Name() : element->FriendlyType();
    object.SetName(element->DisplayName);
}

std::vector<IfcElementData*> FindAll(const Node* root, QString IfcElementData::* field, const QString& value)
{
    auto elements = root ? root->GetComponentsInChildren<IfcElementData>() : std::vector<IfcElementData*>();
    // The comparison is exact, so a search by type needs the full "IfcWall" and not "Wall".
    std::erase_if(elements, [&](const IfcElementData* element) { return element->*field != value; });
    return elements;
}

} // namespace

QString FormatIfcType(const QString& ifcType)
{
    if (ifcType.isEmpty())
        return "Unknown";
    return ifcType.startsWith(u"Ifc") ? ifcType.mid(3) : ifcType;
}

int IfcModelMapper::Map(const Node* modelRoot, const IfcBuildingResponse& buildingData)
{
    if (!modelRoot)
        return 0;
    GlobalIdLookup lookup;
    Flatten(buildingData.roots, lookup);
    Log::Info("[IfcModelMapper] Built lookup with {0} IFC elements", lookup.size());

    int examined = 0;
    int matched = 0;
    modelRoot->Visit([&](Node& object) {
        ++examined;
        // An unknown name gives null. The root is not tagged even if its name is a known id.
        if (const auto* source = lookup.value(object.Name()); source && &object != modelRoot) {
            Tag(object, *source);
            ++matched;
        }
    });
    Log::Info("[IfcModelMapper] Matched {0} of {1} transforms", matched, examined);
    return matched;
}

IfcElementData* IfcModelMapper::FindByGlobalId(const Node* modelRoot, const QString& ifcGlobalId)
{
    const auto found = FindAll(modelRoot, &IfcElementData::IfcGlobalId, ifcGlobalId);
    return found.empty() ? nullptr : found.front();
}

std::vector<IfcElementData*> IfcModelMapper::FindByType(const Node* modelRoot, const QString& ifcType)
{
    return FindAll(modelRoot, &IfcElementData::IfcType, ifcType);
}

std::optional<IfcBuildingResponse> IfcModelMapper::Parse(const QByteArray& json, const QString& failurePrefix)
{
    // Only JSON errors become an empty result. Any other exception passes on to the caller.
    try {
        return Engine::Json::Read<IfcBuildingResponse>(json);
    } catch (const Engine::Json::Error& error) {
        Log::Error("{0}{1}", failurePrefix, error.what());
        return std::nullopt;
    }
}

} // namespace Tillora
