#pragma once

#include "engine/scene3d/Mesh.h"

namespace Engine {

/// Parts of many meshes in one pair of buffers, as the graphics card takes them.
struct MergedMesh {
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector2D uv;
        QVector4D color{1, 1, 1, 1};
    };

    explicit MergedMesh(std::size_t indexCount) { indices.reserve(indexCount); }

    /// Fronts stay fronts when `matrix` mirrors.
    void Append(const Mesh& mesh, int part, const QMatrix4x4& matrix);

    /// Each vertex cut down to `stride`.
    QByteArray PackedVertices() const;

    std::vector<Vertex> vertices;
    /// How many of a vertex's bytes are in use: most buildings have neither textures nor vertex colours.
    std::size_t stride = offsetof(Vertex, uv);
    std::vector<quint32> indices;
    std::optional<Bounds> bounds;
};

} // namespace Engine
