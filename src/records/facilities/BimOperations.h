/*
 * Holds the filters and answers for a facility's BIM data: a single element, the whole tree and
 * the groups of IFC types. The answers wrap their content in an optional, so a missing result
 * differs from an empty one.
 */
#pragma once

#include "engine/json/Value.h"
#include "records/Paging.h"
#include "records/facilities/IfcData.h"

namespace Tillora {

/// `Properties` holds the element's property groups as the backend sends them.
struct BimElementDetails {
    QString Id;
    QString ProjectId;
    QString IfcGlobalId;
    QString IfcType;
    QString Name;
    QString ParentId;
    int Depth = 0;
    // Kept as a generic JSON value, so the groups need no fixed structure here; readers must check
    // what they find.
    Engine::Json::Value Properties;
    QString CreatedAt;
};
BOOST_DESCRIBE_STRUCT(BimElementDetails, (),
                      (Id, ProjectId, IfcGlobalId, IfcType, Name, ParentId, Depth, Properties, CreatedAt))

struct BimElementFilter {
    QString ProjectId;
    QString ElementId;
};
BOOST_DESCRIBE_STRUCT(BimElementFilter, (), (ProjectId, ElementId))

struct BimElementResponseData {
    std::optional<BimElementDetails> BimElement;
};
BOOST_DESCRIBE_STRUCT(BimElementResponseData, (), (BimElement))

struct BimTreeResponseData {
    // Its type maps the keys of the tree itself, so none are given here.
    std::optional<IfcBuildingResponse> BimTree;
};
BOOST_DESCRIBE_STRUCT(BimTreeResponseData, (), (BimTree))

struct IfcTypeGroupsFilter {
    // Spelled with a small letter, unlike `ProjectId` in `BimElementFilter`; the description
    // exposes the name as written.
    QString projectId;
};
BOOST_DESCRIBE_STRUCT(IfcTypeGroupsFilter, (), (projectId))

struct IfcTypeGroupsResponseData {
    std::optional<Paginatable<IfcTypeGroupData>> IfcTypeGroups;
};
BOOST_DESCRIBE_STRUCT(IfcTypeGroupsResponseData, (), (IfcTypeGroups))

} // namespace Tillora
