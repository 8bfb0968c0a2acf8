#pragma once

#include <QByteArray>
#include <QString>

namespace Bench {

constexpr int ElementsPerStorey = 1600;

constexpr int StoreyCount(int elements)
{
    return (elements + ElementsPerStorey - 1) / ElementsPerStorey;
}

/// The IFC global ids that name the nodes of the elements, and of the storeys that hold them.
QString ElementId(int index);
QString StoreyId(int storey);

/// A GLB file of boxes in storeys: each element has a mesh of its own, and one of a dozen materials.
QByteArray GenerateBuilding(int elements);

} // namespace Bench
