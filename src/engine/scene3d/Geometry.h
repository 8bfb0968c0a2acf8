#pragma once

// The app's frame is left-handed and in metres: X right, Y up, Z forward. Angles are in degrees.

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <fmt/format.h>

#include <optional>

namespace Engine {

namespace Axis {
inline constexpr QVector3D Right(1, 0, 0);
inline constexpr QVector3D Up(0, 1, 0);
inline constexpr QVector3D Forward(0, 0, 1);
} // namespace Axis

struct Ray {
    QVector3D origin;
    QVector3D direction = Axis::Forward;

    QVector3D PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    QVector3D center;
    QVector3D extents; ///< Half the size.

    static Bounds FromMinMax(const QVector3D& min, const QVector3D& max) { return {(min + max) / 2, (max - min) / 2}; }
    /// Zero for no points.
    static Bounds Around(const std::vector<QVector3D>& points);

    QVector3D Min() const { return center - extents; }
    QVector3D Max() const { return center + extents; }
    QVector3D Size() const { return extents * 2; }

    void Encapsulate(const Bounds& other);
    /// The box around this one after `matrix`.
    Bounds Transformed(const QMatrix4x4& matrix) const;
    /// Where the ray's line enters the box, in lengths of its direction: negative when the ray starts inside.
    std::optional<float> Entry(const Ray& ray) const;
};

/// Grows `total` by `more`; the first box starts it.
void Accumulate(std::optional<Bounds>& total, const Bounds& more);

/// Turns about Z, then X, then Y.
inline QQuaternion Euler(float x, float y, float z)
{
    return QQuaternion::fromEulerAngles(x, y, z);
}

/// Each in [0, 360).
QVector3D EulerAnglesOf(const QQuaternion& rotation);
/// Turns +Z onto `forward`; the identity when that is zero.
QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up = Axis::Up);
QMatrix4x4 TRS(const QVector3D& position, const QQuaternion& rotation, const QVector3D& scale = {1, 1, 1});

/// A matrix as translation, rotation and scale. A mirror comes out as a negative X scale; shear is lost.
struct Decomposed {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale;
};
Decomposed Decompose(const QMatrix4x4& matrix);

} // namespace Engine

/// Vectors print as "(1.00, 2.00, 3.00)".
template<class Vector>
    requires std::same_as<Vector, QVector2D> || std::same_as<Vector, QVector3D>
struct fmt::formatter<Vector> : fmt::formatter<std::string_view> {
    auto format(const Vector& vector, format_context& context) const
    {
        if constexpr (std::same_as<Vector, QVector2D>)
            return fmt::format_to(context.out(), "({:.2f}, {:.2f})", vector.x(), vector.y());
        else
            return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", vector.x(), vector.y(), vector.z());
    }
};
