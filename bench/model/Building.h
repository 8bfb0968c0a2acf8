#pragma once

#include <QByteArray>

namespace Bench {

/// A GLB file of boxes in storeys: each element has a mesh of its own, and one of a dozen materials.
QByteArray GenerateBuilding(int elements);

} // namespace Bench
