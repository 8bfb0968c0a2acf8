#pragma once

#include "engine/scene3d/Component3D.h"

namespace Tillora {

/// Marks a part of a marker that does not count towards its size, its tap area or its highlight.
class ExcludeFromBounds : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool excludeChildren MEMBER excludeChildren)

public:
    static bool ShouldExclude(const Engine::Node* node);
    static bool ShouldExclude(const Engine::Component* part) { return part && ShouldExclude(part->GetNode()); }

    /// The world box around all that is not excluded, inactive parts included. False, with an empty box at the root,
    /// when nothing is left.
    static bool TryGetCombinedColliderBounds(const Engine::Transform& root, Engine::Bounds& bounds);
    static bool TryGetCombinedRendererBounds(const Engine::Transform& root, Engine::Bounds& bounds);

    bool excludeChildren = true;
};

} // namespace Tillora
