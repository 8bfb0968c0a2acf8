/*
 * Builds the tree from the bottom up: first the storeys and their elements, then the building, the
 * site and the project around them. Storeys and elements take their global ids from StoreyId and
 * ElementId, so the tree fits a model generated for the same number of elements.
 */
#include "viewer/BimTree.h"

#include "model/Building.h"

namespace Bench {
namespace {

using Tillora::IfcNode;

constexpr std::array ElementTypes{"IfcWall", "IfcSlab", "IfcColumn", "IfcBeam", "IfcDoor", "IfcWindow"};

// For the levels above the storeys; these nodes get no ifc_global_id, and their name serves as id.
IfcNode Above(const QString& type, const QString& name, int depth, std::vector<IfcNode> children)
{
    return {.id = name, .ifc_type = type, .name = name, .depth = depth, .children = std::move(children)};
}

} // namespace

Tillora::IfcBuildingResponse GenerateBimTree(int elements)
{
    std::vector<IfcNode> storeys(StoreyCount(elements));
    for (int storey = 0; storey < std::ssize(storeys); ++storey) {
        storeys[storey] = {.id = QString::number(storey + 1),
                           .ifc_global_id = StoreyId(storey),
                           .ifc_type = "IfcBuildingStorey",
                           .name = QStringLiteral("Level %1").arg(storey),
                           .depth = 3};
    }
    for (int index = 0; index < elements; ++index) {
        // The types repeat in turn: element 7 is an IfcSlab.
        const char* type = ElementTypes[index % ElementTypes.size()];
        // Starting at 1000 keeps these ids apart from the storeys', which count from 1, while
        // there are fewer than 1000 storeys.
        storeys[index / ElementsPerStorey].children.push_back({.id = QString::number(1000 + index),
                                                               .ifc_global_id = ElementId(index),
                                                               .ifc_type = type,
                                                               .name = QStringLiteral("%1 %2").arg(type).arg(index),
                                                               .depth = 4});
    }
    auto building = Above("IfcBuilding", "Greenhouse", 2, std::move(storeys));
    auto site = Above("IfcSite", "Site", 1, {std::move(building)});
    return {.project_id = "bench", .roots = {Above("IfcProject", "Farm", 0, {std::move(site)})}};
}

} // namespace Bench
