/*
 * Sorts the tagged elements of a model into groups by IFC type and connects the sheet of groups
 * with the model tree. Initialize takes the elements found below modelRoot at that moment, so the
 * root must be set and its nodes tagged beforehand. After that, switching a group in the sheet
 * adds or removes its header in the tree, and the tree's events act on the group's nodes. The
 * sheet names a group by id and the tree by name, which is why Find is told the field to compare.
 */
#include "features/viewer/bim/IfcTypeGroupManager.h"

#include <QSet>

namespace Tillora {

void IfcTypeGroupManager::OnEnable()
{
    Listen(groupsPanel->OnLayerToggled, &IfcTypeGroupManager::OnGroupToggled);
    Listen(hierarchyPanel->OnGroupVisibilityToggled, &IfcTypeGroupManager::OnHierarchyGroupVisibilityToggled);
    Listen(hierarchyPanel->OnGroupSelected, &IfcTypeGroupManager::OnHierarchyGroupSelected);
}

void IfcTypeGroupManager::SetModelRoot(Engine::Transform* root)
{
    // The root is stored first because Initialize reads it.
    modelRoot = root;
    if (!dummyGroups.empty())
        Initialize(dummyGroups);
}

void IfcTypeGroupManager::Initialize(const std::vector<IfcTypeGroupData>& typeGroups)
{
    groups.clear();
    ToggleListPanel::Entries rows;
    // Without a root or groups the list stays empty, and the panel is still given it.
    if (modelRoot && !typeGroups.empty()) {
        const auto elements = modelRoot->GetComponentsInChildren<IfcElementData>();
        Log::Info("[IfcTypeGroupManager] Found {0} IfcElementData components under {1}", elements.size(),
                  modelRoot->Name());
        for (const auto& data : typeGroups) {
            AddGroup(data, elements);
            rows.push_back({data.Id, data.Name});
        }
    }
    groupsPanel->SetLayers(rows);
}

void IfcTypeGroupManager::AddGroup(const IfcTypeGroupData& data, const std::vector<IfcElementData*>& allElements)
{
    // A repeated id overwrites the group already there, so the last definition wins. The reference
    // holds only until the vector grows again.
    Group* known = Find(&Group::id, data.Id);
    Group& group = known ? *known : groups.emplace_back();
    group = {.id = data.Id, .name = data.Name};

    // An element joins each group that lists its type, so groups may overlap.
    const QSet<QString> types(data.IfcTypes.begin(), data.IfcTypes.end());
    for (auto* element : allElements) {
        if (types.contains(element->IfcType))
            group.elements.emplace_back(element);
    }
    Log::Info("[IfcTypeGroupManager] Group '{0}' types=[{1}] matched {2} elements", data.Name, data.IfcTypes.join(','),
              group.elements.size());
}

// The pointer leads into the vector and must not be kept across a call of Initialize. If several
// groups match, the first is given.
IfcTypeGroupManager::Group* IfcTypeGroupManager::Find(QString Group::* field, const QString& value)
{
    const auto found = std::ranges::find(groups, value, field);
    return found == groups.end() ? nullptr : &*found;
}

void IfcTypeGroupManager::OnGroupToggled(const QString& groupId, bool isOn)
{
    Group* group = Find(&Group::id, groupId);
    if (!group)
        return;
    // This is what later decides whether the group's elements count as held when another group is
    // hidden.
    group->active = isOn;
    if (isOn)
        hierarchyPanel->AddGroupHeader(group->name, NodesOf(*group));
    else
        hierarchyPanel->RemoveGroupHeader(group->name);
}

void IfcTypeGroupManager::OnHierarchyGroupVisibilityToggled(const QString& groupName, bool visible)
{
    const Group* group = Find(&Group::name, groupName);
    if (!group)
        return;

    // Elements shared with another switched-on group are not hidden. If groups A and B are both on
    // and both contain the same wall, hiding A leaves that wall as it is.
    QSet<const IfcElementData*> heldByOthers;
    for (const auto& other : groups) {
        if (!other.active || &other == group)
            continue;
        for (const auto& element : other.elements)
            heldByOthers.insert(element);
    }
    if (visible)
        return hierarchyPanel->Show(NodesOf(*group));
    for (const auto& element : group->elements) {
        if (element && !heldByOthers.contains(element))
            element->SetNodeActive(false);
    }
}

void IfcTypeGroupManager::OnHierarchyGroupSelected(const std::optional<QString>& groupName)
{
    // Without a name, or with one that no group has, the panel is not called.
    const Group* group = groupName ? Find(&Group::name, *groupName) : nullptr;
    if (group)
        hierarchyPanel->HighlightTransforms(NodesOf(*group));
}

ModelTreeRows::Nodes IfcTypeGroupManager::NodesOf(const Group& group)
{
    ModelTreeRows::Nodes nodes;
    for (const auto& element : group.elements) {
        // Empty references are passed over, so there may be fewer nodes than entries in the group.
        if (element)
            nodes.push_back(element->GetTransform());
    }
    return nodes;
}

} // namespace Tillora
