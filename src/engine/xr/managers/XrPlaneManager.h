#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene3d/Transform.h"

namespace Engine {

/// Draws the surfaces that the provider has found as tinted rectangles, when asked to.
class XrPlaneManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlanesVisible(bool visible);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();

    bool planesVisible = false;
    Ref<Transform> drawing;
};

} // namespace Engine
