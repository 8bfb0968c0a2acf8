#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Component3D.h"

namespace Tillora {

using Engine::Bounds;
using Engine::Transform;

/// The names of two layers, which exist from the start.
struct SceneObjectConstants {
    static const QString SceneObjectPlacementVisibleLayer;
    /// Cached models, and content while it is being moved. No camera draws it.
    static const QString SceneObjectPlacementHiddenLayer;
};

} // namespace Tillora
