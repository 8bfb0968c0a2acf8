#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene3d/Transform.h"

namespace Engine {

/// A component that sits on a `Transform`.
class Component3D : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Null once the component is destroyed, and on a node that is no transform.
    Transform* GetTransform() const
    {
        if (!transform)
            transform = Transform::Of(GetNode());
        return GetNode() ? transform : nullptr;
    }

private:
    mutable Transform* transform = nullptr;
};

/// For a component whose Qt properties do not hold all that `Transform::Clone` must copy.
class Copyable {
public:
    /// A new component, on no node yet.
    virtual Component* Copy() const = 0;

protected:
    ~Copyable() = default;
};

} // namespace Engine
