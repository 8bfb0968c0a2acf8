#pragma once

#include "records/facilities/IfcData.h"

namespace Bench {

/// The BIM tree of the generated building: a project, its site and building, the storeys and their elements, each
/// with the id that names its node in the model.
Tillora::IfcBuildingResponse GenerateBimTree(int elements);

} // namespace Bench
