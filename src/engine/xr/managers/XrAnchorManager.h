#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene3d/Transform.h"
#include "engine/xr/XrTypes.h"

namespace Engine {

/// Makes nodes that stay at a place in the real world.
class XrAnchorManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* anchorTemplate MEMBER anchorTemplate)

public:
    /// The anchor's node, in a later frame; empty when the provider refuses. Destroy the node to remove the anchor.
    Async<Ref<Transform>> TryAddAnchor(Pose pose);

    /// If set, each anchor shows a copy of it.
    Ref<Transform> anchorTemplate;
};

} // namespace Engine
