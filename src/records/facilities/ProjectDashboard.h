/*
 * Bundles the variables and the answer of one query that gathers a project's details, layers, IFC
 * type groups, type counts and devices.
 */
#pragma once

#include "records/devices/DeviceData.h"
#include "records/facilities/BimOperations.h"
#include "records/facilities/ProjectOperations.h"

namespace Tillora {

struct LayersFilter {
    QString projectId;
};
BOOST_DESCRIBE_STRUCT(LayersFilter, (), (projectId))

struct ProjectDashboardVariables {
    // The parts of the query take their filters separately, so the same project has to be put into
    // each of them and into `projectId` below.
    RetrieveProjectFilter projectFilter;
    LayersFilter layersFilter;
    IfcTypeGroupsFilter groupsFilter;
    std::optional<QString> projectId;
};
BOOST_DESCRIBE_STRUCT(ProjectDashboardVariables, (), (projectFilter, layersFilter, groupsFilter, projectId))

struct ProjectIFCTypesData {
    QString ProjectId;
    std::vector<IFCTypeSummaryData> TypeSummaries;
};
BOOST_DESCRIBE_STRUCT(ProjectIFCTypesData, (), (ProjectId, TypeSummaries))

/// The lists that the answer lacks are empty.
struct ProjectDashboardResponseData {
    // The one optional part: test it before use, whereas the lists below can be walked straight
    // away.
    std::optional<ProjectDetailsData> Project;
    Paginatable<LayerBackendData> Layers;
    // Not optional, unlike in `IfcTypeGroupsResponseData`, so a missing list cannot be told from
    // an empty one here.
    Paginatable<IfcTypeGroupData> IfcTypeGroups;
    ProjectIFCTypesData ProjectIFCTypes;
    DeviceList Devices;
};
BOOST_DESCRIBE_STRUCT(ProjectDashboardResponseData, (), (Project, Layers, IfcTypeGroups, ProjectIFCTypes, Devices))

} // namespace Tillora
