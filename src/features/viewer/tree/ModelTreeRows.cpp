#include "features/viewer/tree/ModelTreeRows.h"

#include <ranges>

namespace Tillora {
namespace {

using Engine::Transform;

ModelTreeRows::Row MakeRow(VirtualRow row)
{
    return std::make_shared<VirtualRow>(std::move(row));
}

/// Exporters split a mesh of several materials into such nodes; they are no elements.
bool IsMeshPart(const Node* node)
{
    return node->Children().empty() && node->Name().startsWith(u"Primitive");
}

bool IsOverlay(const Node* node)
{
    return node->Name() == u"Layers" || node->Name() == u"OverlayLayer";
}

} // namespace

bool VirtualRow::IsVisible() const
{
    if (!isGroup)
        return target && target->IsActiveInHierarchy();
    if (members.empty())
        return isGroupVisible;
    return std::ranges::all_of(members, [](const auto& member) { return !member || member->IsActiveInHierarchy(); });
}

void VirtualRow::SetVisible(bool visible)
{
    isGroupVisible = visible;
    if (target)
        target->SetActive(visible);
}

void ModelTreeRows::Build(Transform& modelRoot, int skipLevels, const GroupRoots& groups)
{
    const auto replace = [](Members& members, const std::optional<Nodes>& nodes) {
        if (!nodes)
            return;
        members.assign(nodes->begin(), nodes->end());
        std::erase_if(members, [](const auto& member) { return !member; });
    };
    replace(cachedAnchorRoots, groups.anchorRoots);
    replace(cachedTaskRoots, groups.taskRoots);
    replace(cachedSensorRoots, groups.sensorRoots);

    const auto header = FindHeader(GroupsParentName);
    const std::vector<Row> kept(header, EndOfGroup(header));
    const auto previous = std::exchange(allRows, {});
    transformToRow.clear();

    AddContentRoots(modelRoot, skipLevels);
    AddGroup("Anchors", cachedAnchorRoots);
    AddGroup("Tasks", cachedTaskRoots);
    AddGroup("Sensors", cachedSensorRoots);
    allRows.insert(allRows.end(), kept.begin(), kept.end());
    RestoreExpansion(previous);
}

void ModelTreeRows::RestoreExpansion(const std::vector<Row>& previous)
{
    for (const auto& old : previous) {
        if (const Row row = RowOf(old->target)) {
            row->isExpanded = old->isExpanded;
        } else if (old->isGroup && old->depth == 0) {
            if (const auto header = FindHeader(old->groupName); header != allRows.end())
                (*header)->isExpanded = old->isExpanded;
        }
    }
}

void ModelTreeRows::AddContentRoots(Transform& node, int levelsLeft)
{
    if (levelsLeft <= 0)
        return AddModelRows(node, 0);

    Nodes branches = node.ChildTransforms();
    std::erase_if(branches, [](const Node* child) { return child->Children().empty(); });
    if (levelsLeft == 1)
        std::ranges::stable_sort(branches, {}, IsOverlay);
    for (auto* branch : branches)
        AddContentRoots(*branch, levelsLeft - 1);
}

void ModelTreeRows::AddModelRows(Transform& node, int depth)
{
    if (IsMeshPart(&node))
        return;
    const bool hasChildren = !std::ranges::all_of(node.Children(), IsMeshPart);
    transformToRow[&node] = allRows.emplace_back(
        MakeRow({.target = &node, .depth = depth, .hasChildren = hasChildren, .isExpanded = !hasChildren}));
    for (auto* child : node.ChildTransforms())
        AddModelRows(*child, depth + 1);
}

ModelTreeRows::Row ModelTreeRows::AddHeader(const QString& name)
{
    return allRows.emplace_back(
        MakeRow({.hasChildren = true, .isExpanded = false, .isGroup = true, .groupName = name}));
}

void ModelTreeRows::AddGroup(const QString& name, const Members& members)
{
    if (members.empty())
        return;
    const Row header = AddHeader(name);
    for (const auto& member : members) {
        if (!member)
            continue;
        const bool hasChildren = !member->Children().empty();
        transformToRow[member] = allRows.emplace_back(MakeRow({.target = member,
                                                               .depth = 1,
                                                               .hasChildren = hasChildren,
                                                               .isExpanded = !hasChildren,
                                                               .parentGroupRow = header}));
    }
}

void ModelTreeRows::AddSubGroup(const QString& name, const Nodes& members)
{
    if (FindHeader(GroupsParentName) == allRows.end())
        AddHeader(GroupsParentName);
    const auto header = FindHeader(GroupsParentName);
    const auto end = EndOfGroup(header);
    if (std::ranges::find(header + 1, end, name, &VirtualRow::groupName) != end)
        return;
    allRows.insert(end,
                   MakeRow({.depth = 1,
                            .isExpanded = false,
                            .isGroup = true,
                            .groupName = name,
                            .showVisibility = true,
                            .members = {members.begin(), members.end()}}));
}

void ModelTreeRows::RemoveSubGroup(const QString& name)
{
    const auto header = FindHeader(GroupsParentName);
    if (header == allRows.end())
        return;
    const auto end = EndOfGroup(header);
    const auto row = std::ranges::find(header + 1, end, name, &VirtualRow::groupName);
    if (row == end)
        return;
    const bool isOnlyOne = end - header == 2;
    allRows.erase(isOnlyOne ? header : row, row + 1);
}

void ModelTreeRows::AddVirtualGroup(const QString& name, const Nodes& children)
{
    RemoveVirtualGroup(name);
    AddHeader(name)->hasChildren = !children.empty();
    for (auto* child : children) {
        if (child)
            allRows.push_back(MakeRow({.target = child, .depth = 1, .isExpanded = false}));
    }
}

void ModelTreeRows::RemoveVirtualGroup(const QString& name)
{
    const auto header = FindHeader(name);
    allRows.erase(header, EndOfGroup(header));
}

std::vector<ModelTreeRows::Row> ModelTreeRows::Listed() const
{
    constexpr int Any = std::numeric_limits<int>::max();
    std::vector<Row> listed;
    int deepest = Any;
    for (const auto& row : allRows) {
        if (row->depth > deepest)
            continue;
        listed.push_back(row);
        deepest = row->isExpanded ? Any : row->depth;
    }
    return listed;
}

ModelTreeRows::Row ModelTreeRows::RowOf(const Transform* node) const
{
    // A new node can have the address of one that was destroyed since the build.
    const auto found = transformToRow.find(node);
    return found != transformToRow.end() && found->second->target ? found->second : nullptr;
}

ModelTreeRows::Row ModelTreeRows::NearestTo(const Transform* node) const
{
    for (; node; node = node->ParentTransform()) {
        if (Row row = RowOf(node))
            return row;
    }
    return nullptr;
}

void ModelTreeRows::ExpandDownTo(const VirtualRow& row) const
{
    if (row.parentGroupRow)
        row.parentGroupRow->isExpanded = true;
    if (!row.target)
        return;
    for (Row above = RowOf(row.target->ParentTransform()); above; above = RowOf(above->target->ParentTransform()))
        above->isExpanded = true;
}

void ModelTreeRows::Show(Transform& node) const
{
    // What was hidden below stays hidden when a row above it opens: the other rows below each such node close first.
    std::vector<Transform*> path{&node};
    for (Transform* above = node.ParentTransform(); above && !above->IsActiveInHierarchy() && RowOf(above);
         above = above->ParentTransform()) {
        for (auto* child : above->ChildTransforms()) {
            if (child != path.back() && RowOf(child))
                child->SetActive(false);
        }
        path.push_back(above);
    }
    // From below, so that each node comes into the view once.
    std::vector<Transform*> below{&node};
    for (std::size_t next = 0; next < below.size(); ++next) {
        for (auto* child : below[next]->ChildTransforms()) {
            if (RowOf(child))
                below.push_back(child);
        }
    }
    for (auto* shown : below | std::views::drop(1) | std::views::reverse)
        shown->SetActive(true);
    for (auto* shown : path)
        shown->SetActive(true);
}

ModelTreeRows::Position ModelTreeRows::FindHeader(const QString& name)
{
    return std::ranges::find_if(
        allRows, [&](const Row& row) { return row->isGroup && row->depth == 0 && row->groupName == name; });
}

ModelTreeRows::Position ModelTreeRows::EndOfGroup(Position header)
{
    return header == allRows.end() ? header : std::ranges::find(header + 1, allRows.end(), 0, &VirtualRow::depth);
}

} // namespace Tillora
