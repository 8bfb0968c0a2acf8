#pragma once

#include "engine/scene3d/Mesh.h"

#include <QByteArray>

namespace Engine {

/// Parts of many meshes in one pair of buffers, as the graphics card takes them: each vertex cut down to the bytes
/// that its parts use, and indices of 16 bits where they fit.
struct MergedMesh {
    /// The layout of a vertex, of which the first `stride` bytes are kept.
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector2D uv;
        QVector4D color{1, 1, 1, 1};
    };

    /// How a part will be merged, so that the buffers can be made to the size of all parts first.
    struct Extent {
        std::size_t stride = offsetof(Vertex, uv); ///< Most buildings have neither textures nor vertex colours.
        std::size_t vertices = 0;
        std::size_t indices = 0;

        void Add(const Mesh& mesh, int part);
    };

    explicit MergedMesh(const Extent& extent);

    /// Fronts stay fronts when `matrix` mirrors.
    void Append(const Mesh& mesh, int part, const QMatrix4x4& matrix);

    bool HasShortIndices() const { return shortIndices; }
    std::size_t VertexCount() const { return vertexCount; }

    std::size_t stride;
    QByteArray vertices;
    QByteArray indices;
    std::optional<Bounds> bounds;

private:
    struct Mapping;

    void AddVertex(const MeshData& source, quint32 index, const QVector3D& position, const QVector3D& normal);
    void AddTriangle(quint32 a, quint32 b, quint32 c, bool mirrored);

    bool shortIndices;
    std::size_t vertexCount = 0;
    char* nextVertex = nullptr;
    char* nextIndex = nullptr;
};

} // namespace Engine
