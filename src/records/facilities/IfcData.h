#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

// The tree is read with the backend's keys, and with the members' own names from a development text.

struct IfcNode {
    QString id;
    QString ifc_global_id; ///< Also the name of the element's object in the model.
    QString ifc_type;
    QString name;
    int depth = 0;
    std::vector<IfcNode> children;

    static constexpr Engine::Json::Key JsonKeys[] = {
        {"ifc_global_id", "ifcGlobalId"},
        {"ifc_global_id", "ifc_global_id"},
        {"ifc_type", "ifcType"},
        {"ifc_type", "ifc_type"},
    };
};
BOOST_DESCRIBE_STRUCT(IfcNode, (), (id, ifc_global_id, ifc_type, name, depth, children))

/// A facility's BIM tree.
struct IfcBuildingResponse {
    QString project_id;
    std::vector<IfcNode> roots;

    static constexpr Engine::Json::Key JsonKeys[] = {{"project_id", "projectId"}, {"project_id", "project_id"}};
};
BOOST_DESCRIBE_STRUCT(IfcBuildingResponse, (), (project_id, roots))

struct IfcTypeGroupData {
    QString Id;
    QString ProjectId;
    QString Name;
    QString Description;
    QString Color;
    QStringList IfcTypes;
    int SortOrder = 0;
};
BOOST_DESCRIBE_STRUCT(IfcTypeGroupData, (), (Id, ProjectId, Name, Description, Color, IfcTypes, SortOrder))

/// How many elements of one IFC type a facility has.
struct IFCTypeSummaryData {
    QString IfcType;
    QString DisplayName;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(IFCTypeSummaryData, (), (IfcType, DisplayName, Count))

} // namespace Tillora
