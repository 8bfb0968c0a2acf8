#pragma once

#include "engine/scene3d/drawing/Renderer.h"

namespace Engine {

/// The look of a highlight. Strengths run from 0 (off) to 1; a width of 1 is some six pixels of outline, which grows
/// no wider, and sixteen of glow. All of it is drawn on top of the rest of the scene.
struct HighlightStyle {
    float outline = 1;
    float outlineWidth = 0.45F;
    QColor outlineColor = Qt::white;
    float glow = 0;
    float glowWidth = 0.4F;
    QColor glowColor = Qt::white;
    float innerGlow = 0;
    QColor innerGlowColor = Qt::white;
    float overlay = 0;
    QColor overlayColor = Qt::white;
    /// A veil in the outline's colour over the whole shape, by which its hidden parts show.
    float seeThrough = 0;

    /// Gives all four parts that colour.
    HighlightStyle& Colored(const QColor& color);
};

/// The ring that marks a highlighted object's place: it turns, and grows or shrinks to its size.
struct HighlightTarget {
    bool enabled = false;
    bool alignToGround = false;
    float groundMaxDistance = 10;
    LayerMask groundLayerMask = Layers::RaycastDefault;
    float rotationSpeed = 50; ///< Degrees a second.
    float initialRotation = 0;
    float transitionDuration = 0.5F;
    float initialScale = 4;
    float endScale = 1.5F;

    float ScaleAfter(float seconds) const;
    QQuaternion RotationAfter(float seconds) const { return Euler(0, initialRotation + seconds * rotationSpeed, 0); }
};

/// Outlines the renderers on its transform and below it, while it is enabled and highlighted.
class HighlightEffect : public Component3D, public Copyable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool highlighted READ IsHighlighted WRITE SetHighlighted NOTIFY changed)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)

public:
    using Filter = std::function<bool(const Renderer&)>;

    bool IsHighlighted() const { return highlighted; }
    void SetHighlighted(bool value);
    const HighlightStyle& Style() const { return style; }
    void SetStyle(const HighlightStyle& value);
    QColor Color() const { return style.outlineColor; }
    void SetColor(const QColor& color) { SetStyle(HighlightStyle(style).Colored(color)); }
    /// Only the renderers that it accepts are highlighted; an empty one accepts all. It is not copied.
    void SetFilter(Filter value);

    /// What the nearest effect that highlights `renderer` draws it with; null when there is none.
    static const Material* MaterialOver(const Renderer& renderer);
    Component* Copy() const override;

    /// Read on every frame of a highlight, which must begin with it enabled.
    HighlightTarget target;
    Event<Transform*> OnObjectHighlightStart;
    Event<Transform*> OnObjectHighlightEnd;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh();
    Routine ShowTarget();

    bool highlighted = false;
    HighlightStyle style;
    Filter filter;
    mutable MaterialPtr material;
    RoutineHandle targetRoutine;
};

} // namespace Engine
