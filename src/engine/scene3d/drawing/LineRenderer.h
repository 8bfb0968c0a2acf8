#pragma once

#include "engine/scene3d/drawing/Renderer.h"

namespace Engine {

/// A colour and an alpha that each run through keys at times from 0 to 1. Without keys, opaque white.
struct Gradient {
    std::map<float, QColor> colorKeys;
    std::map<float, float> alphaKeys;

    QColor Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;
};

/// A line through points, as wide from every side. Its material starts out unlit, white and transparent; a texture
/// runs once along its length.
class LineRenderer : public Renderer {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Style {
        float startWidth = 0.02F;
        float endWidth = 0.02F;
        /// Rounds the ends in that many steps; with 0 they are cut off.
        int capVertices = 0;
        /// Multiplies the material's colour along the line.
        Gradient gradient;
        bool useWorldSpace = true;

        bool operator==(const Style&) const = default;
    };

    LineRenderer();

    const std::vector<QVector3D>& Points() const { return points; }
    void SetPoints(std::vector<QVector3D> value);
    void SetStyle(const Style& value);
    void SetWidth(float width);

    const MeshPtr& GetMesh() const override;
    bool IsInWorldSpace() const override { return style.useWorldSpace; }
    Component* Copy() const override;

private:
    void Invalidate();

    std::vector<QVector3D> points;
    Style style;
    mutable MeshPtr mesh;
};

} // namespace Engine
