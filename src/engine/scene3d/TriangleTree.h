#pragma once

#include "engine/scene3d/Mesh.h"

namespace Engine {

/// Where a ray meets a surface, in the surface's own space.
struct SurfaceHit {
    float distance = 0; ///< In lengths of the ray's direction.
    QVector3D normal;   ///< Of any length.
};

/// Nested boxes around a mesh's triangles, so that a ray tests only a few of them.
class TriangleTree {
public:
    explicit TriangleTree(const MeshData& mesh);

    /// The nearest triangle, from either side; the normal faces the ray.
    std::optional<SurfaceHit> Intersect(const Ray& ray) const;

private:
    struct Box {
        Bounds bounds;
        std::span<quint32> triangles;
        std::size_t firstChild = 0; ///< 0 for a leaf; the second child follows the first.
    };

    const QVector3D& Corner(quint32 triangle, int corner) const
    {
        return mesh.positions[mesh.indices[3 * triangle + corner]];
    }
    void Split(std::size_t box);
    void Search(const Box& box, const Ray& ray, std::optional<SurfaceHit>& nearest) const;
    std::optional<SurfaceHit> IntersectTriangle(quint32 triangle, const Ray& ray) const;

    const MeshData& mesh;
    std::vector<quint32> order;
    std::vector<Box> boxes;
};

} // namespace Engine
