#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Transform.h"

#include <unordered_map>

namespace Tillora {

/// One row of the model tree: a node, or a group that has only a name.
struct VirtualRow {
    /// Whether the view draws it. A node's row has no flag of its own, so its eye can never disagree with the node;
    /// a group below "Groups" is drawn when all its members are.
    bool IsVisible() const;
    /// Only its own node, or its own flag: what it needs above and below it is the tree's.
    void SetVisible(bool visible);
    QString Name() const { return target ? target->Name() : groupName; }

    Ref<Engine::Transform> target;
    int depth = 0;
    bool hasChildren = false;
    bool isExpanded = true;
    bool isGroup = false;
    QString groupName;
    /// A group below "Groups", which has an eye and can be selected.
    bool showVisibility = false;
    bool isGroupVisible = true;
    /// What a group below "Groups" stands for; without any, its eye is a flag of its own.
    std::vector<Ref<Engine::Transform>> members;
    std::shared_ptr<VirtualRow> parentGroupRow;
};

/// The rows of the model tree, in display order: each is followed by those below it. A row is known by its identity
/// and never by its name alone, since a user's group may be named like a header.
class ModelTreeRows {
public:
    using Row = std::shared_ptr<VirtualRow>;
    using Nodes = std::vector<Engine::Transform*>;

    /// The members of the three groups. A list that is left out stays as it was; an empty one removes its group.
    struct GroupRoots {
        std::optional<Nodes> anchorRoots;
        std::optional<Nodes> taskRoots;
        std::optional<Nodes> sensorRoots;
    };

    static inline const QString GroupsParentName = QStringLiteral("Groups");

    /// What was expanded stays so, and "Groups" is kept with its rows.
    void Build(Engine::Transform& modelRoot, int skipLevels, const GroupRoots& groups);
    void AddSubGroup(const QString& name, const Nodes& members = {});
    void RemoveSubGroup(const QString& name);
    void AddVirtualGroup(const QString& name, const Nodes& children);
    void RemoveVirtualGroup(const QString& name);

    const std::vector<Row>& All() const { return allRows; }
    /// Those that no collapsed row hides.
    std::vector<Row> Listed() const;
    /// The row of `node`, or of its nearest ancestor that has one; else null.
    Row NearestTo(const Engine::Transform* node) const;
    void ExpandDownTo(const VirtualRow& row) const;
    /// Draws `node` with all that it holds, and shows the rows above it that hid it without drawing anything beside.
    void Show(Engine::Transform& node) const;

private:
    using Position = std::vector<Row>::iterator;
    using Members = std::vector<Ref<Engine::Transform>>;

    void AddContentRoots(Engine::Transform& node, int levelsLeft);
    void AddModelRows(Engine::Transform& node, int depth);
    void AddGroup(const QString& name, const Members& members);
    Row AddHeader(const QString& name);
    void RestoreExpansion(const std::vector<Row>& previous);
    Row RowOf(const Engine::Transform* node) const;
    Position FindHeader(const QString& name);
    Position EndOfGroup(Position header);

    std::vector<Row> allRows;
    std::unordered_map<const Engine::Transform*, Row> transformToRow;
    Members cachedAnchorRoots;
    Members cachedTaskRoots;
    Members cachedSensorRoots;
};

} // namespace Tillora
