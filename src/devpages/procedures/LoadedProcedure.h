#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/scene/AssetData.h"
#include "records/scene/ProcedureMetadata.h"
#include "records/scene/SceneObjectData.h"

namespace Tillora {

/// A procedure, with the machine that it is about.
struct LoadedProcedure {
    /// The first one in any of the organization's spaces.
    static Async<std::optional<LoadedProcedure>> First();

    SceneObjectList WithRole(ProcedureItemRole role) const;

    QString facilityId;
    std::shared_ptr<ProcedurePlanMetadata> plan;
    std::shared_ptr<SceneObjectData> machine;
    SceneObjectList items;
    std::vector<std::shared_ptr<AssetData>> assets;
};

} // namespace Tillora
