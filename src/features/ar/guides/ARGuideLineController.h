#pragma once

#include "engine/scene3d/drawing/LineRenderer.h"
#include "features/ar/guides/Guide.h"

namespace Tillora {

/// Bends the line on its node to the target, and scrolls that line's texture along it.
class ARGuideLineController : public Guide {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int linePoints MEMBER linePoints)
    Q_PROPERTY(float animationSpeed MEMBER animationSpeed)

public:
    ARGuideLineController() { startDistance = 0.2F; }

    int linePoints = 25;
    float animationSpeed = 2;

protected:
    void OnWake() override { lineRenderer = GetNode()->GetOrAddComponent<Engine::LineRenderer>(); }
    void OnUpdate() override;

private:
    Ref<Engine::LineRenderer> lineRenderer;
};

/// Gives the line on its node a texture of dashes.
class DashedLine : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(float width MEMBER width)
    Q_PROPERTY(int dashes MEMBER dashes)

protected:
    void OnWake() override;

private:
    QColor color = Qt::white;
    float width = 0.02F;
    int dashes = 20;
};

} // namespace Tillora
