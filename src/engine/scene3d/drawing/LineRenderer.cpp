/*
 * Draws a line as a tube mesh around its points. Setters only drop the mesh, and GetMesh builds it
 * again when asked, so several changes in a row cost one build. BuildLine cleans the points,
 * measures the length up to each, and has Tube add rings from the start cap to the end cap, each
 * joined to the one before.
 */
#include "engine/scene3d/drawing/LineRenderer.h"

#include <numbers>

namespace Engine {
namespace {

constexpr quint32 Sides = 8;
constexpr float Pi = std::numbers::pi_v<float>;

QVector4D Channels(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// Holds the first and last values outside the keys and blends linearly between them: with keys at
// 0.2 and 0.6, time 0.3 takes three quarters of the first. Map keys are unique, so the division is
// never by zero. Values are converted before blending, as QColor has no arithmetic.
template<class Key, class Convert>
auto Sample(const std::map<float, Key>& keys, float time, const Key& absent, Convert convert)
{
    if (keys.empty())
        return convert(absent);
    const auto after = keys.lower_bound(time);
    if (after == keys.begin())
        return convert(after->second);
    const auto before = std::prev(after);
    if (after == keys.end())
        return convert(before->second);
    const float share = (time - before->first) / (after->first - before->first);
    return convert(before->second) * (1 - share) + convert(after->second) * share;
}

/// Builds a tube ring by ring. It needs no camera, as a ribbon would, and unlit it looks like one.
class Tube {
public:
    explicit Tube(const LineRenderer::Style& style)
        : style(style)
    {
    }

    void AddRing(const QVector3D& center, const QVector3D& direction, float along, float narrowing = 1)
    {
        // Turns the former frame by the smallest rotation to the new direction, so that
        // neighbouring rings do not twist against each other. Normalizing keeps rounding errors
        // from adding up.
        frame = (QQuaternion::rotationTo(frame * Axis::Forward, direction) * frame).normalized();
        const QVector4D color = Channels(style.gradient.Evaluate(along));
        // Nine vertices for eight sides: the last lies on the first but has 1 instead of 0 as its
        // texture coordinate, so the texture closes without running backwards.
        for (quint32 side = 0; side <= Sides; ++side) {
            const float around = static_cast<float>(side) / Sides;
            const QVector3D outward = frame * QVector3D(std::cos(2 * Pi * around), std::sin(2 * Pi * around), 0);
            const auto index = static_cast<quint32>(mesh.positions.size());
            mesh.positions.push_back(center + outward * Radius(along) * narrowing);
            mesh.normals.push_back(outward);
            mesh.uvs.emplace_back(along, around);
            mesh.colors.push_back(color);
            // The first ring has none before it, and side 0 has no neighbour yet. Vertex 10, side
            // 1 of the second ring, joins 0, 1, 10 and 9.
            if (index > Sides && side > 0)
                mesh.AddQuad(index - Sides - 2, index - Sides - 1, index, index - 1);
        }
    }

    /// `along` is 0 for the cap at the start, and 1 for that at the end.
    void AddCap(const QVector3D& center, const QVector3D& direction, float along)
    {
        // Two steps put rings at -90 and -45 degrees before the start, or at 45 and 90 after the
        // end; the line's own ring is the one at 0. With no cap vertices, a single ring of no
        // radius closes the end flat.
        const int steps = std::max(style.capVertices, 1);
        const float depth = style.capVertices > 0 ? Radius(along) : 0;
        for (int step = 0; step < steps; ++step) {
            const float angle =
                Pi / 2 * static_cast<float>(along == 0 ? step - steps : step + 1) / static_cast<float>(steps);
            AddRing(center + direction * depth * std::sin(angle), direction, along, std::cos(angle));
        }
    }

    MeshData mesh;

private:
    float Radius(float along) const { return std::lerp(style.startWidth, style.endWidth, along) / 2; }

    const LineRenderer::Style& style;
    QQuaternion frame;
};

MeshPtr BuildLine(std::vector<QVector3D> points, const LineRenderer::Style& style)
{
    // Points that coincide with their predecessor would give a direction of no length. Two that
    // differ also keep the total length, a divisor below, above zero.
    const auto repeated =
        std::ranges::unique(points, [](const auto& a, const auto& b) { return a.distanceToPoint(b) < 1e-5F; });
    points.erase(repeated.begin(), repeated.end());
    if (points.size() < 2)
        return {};

    std::vector<float> lengths{0};
    for (std::size_t index = 1; index < points.size(); ++index)
        lengths.push_back(lengths.back() + points[index].distanceToPoint(points[index - 1]));

    Tube tube(style);
    const std::size_t last = points.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        // At an inner point this runs from the previous point to the next, which tilts the ring
        // halfway into the bend. At the ends, the clamped indices leave the one segment there.
        const QVector3D direction =
            (points[std::min(index + 1, last)] - points[index > 0 ? index - 1 : 0]).normalized();
        if (index == 0)
            tube.AddCap(points[index], direction, 0);
        tube.AddRing(points[index], direction, lengths[index] / lengths.back());
        if (index == last)
            tube.AddCap(points[index], direction, 1);
    }
    return MakeMesh(std::move(tube.mesh));
}

} // namespace

// The alpha of the colour keys is dropped; only alphaKeys count.
QColor Gradient::Evaluate(float time) const
{
    const QVector4D color = Sample(colorKeys, time, QColor(Qt::white), Channels);
    const float alpha = Sample(alphaKeys, time, 1.0F, [](float value) { return value; });
    return QColor::fromRgbF(color.x(), color.y(), color.z(), std::clamp(alpha, 0.0F, 1.0F));
}

LineRenderer::LineRenderer()
{
    SetMaterial(Material::Unlit(Qt::white));
    // Opaque white would make the material opaque, but the gradient's alpha needs blending.
    OwnMaterial().SetTransparent(true);
}

void LineRenderer::SetPoints(std::vector<QVector3D> value)
{
    // The exchange returns the former points, which are compared with the new ones already in
    // place.
    if (std::exchange(points, std::move(value)) != points)
        Invalidate();
}

void LineRenderer::SetStyle(const Style& value)
{
    if (value == style)
        return;
    style = value;
    Invalidate();
}

void LineRenderer::SetWidth(float width)
{
    Style widened = style;
    widened.startWidth = widened.endWidth = width;
    SetStyle(widened);
}

void LineRenderer::Invalidate()
{
    mesh.reset();
    Redraw();
}

// Null while there are fewer than two distinct points.
const MeshPtr& LineRenderer::GetMesh() const
{
    if (!mesh)
        mesh = BuildLine(points, style);
    return mesh;
}

// The mesh is left out; the copy builds its own when asked.
Component* LineRenderer::Copy() const
{
    auto* copy = new LineRenderer;
    copy->points = points;
    copy->style = style;
    copy->SetMaterials(Materials());
    return copy;
}

} // namespace Engine
