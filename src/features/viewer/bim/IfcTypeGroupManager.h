#pragma once

#include "features/viewer/bim/IfcModelMapper.h"
#include "features/viewer/sheets/ToggleListPanels.h"
#include "features/viewer/tree/ModelHierarchyPanel.h"

namespace Tillora {

/// Lists a facility's groups of IFC types in a sheet. A group that is switched on there gets a row in the model tree,
/// which selects, hides and shows all of its elements.
class IfcTypeGroupManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ModelViewerLayersPanel* groupsPanel MEMBER groupsPanel)
    Q_PROPERTY(Tillora::ModelHierarchyPanel* hierarchyPanel MEMBER hierarchyPanel)

public:
    void SetModelRoot(Engine::Transform* root);
    /// All groups start switched off.
    void Initialize(const std::vector<IfcTypeGroupData>& typeGroups);

    Ref<ModelViewerLayersPanel> groupsPanel;
    Ref<ModelHierarchyPanel> hierarchyPanel;
    /// Shown until `Initialize` is given others.
    std::vector<IfcTypeGroupData> dummyGroups;

protected:
    void OnEnable() override;

private:
    struct Group {
        QString id;
        QString name;
        std::vector<Ref<IfcElementData>> elements;
        bool active = false;
    };

    void AddGroup(const IfcTypeGroupData& data, const std::vector<IfcElementData*>& allElements);
    Group* Find(QString Group::* field, const QString& value);
    void OnGroupToggled(const QString& groupId, bool isOn);
    void OnHierarchyGroupVisibilityToggled(const QString& groupName, bool visible);
    void OnHierarchyGroupSelected(const std::optional<QString>& groupName);
    static ModelTreeRows::Nodes NodesOf(const Group& group);

    Ref<Engine::Transform> modelRoot;
    std::vector<Group> groups;
};

} // namespace Tillora
