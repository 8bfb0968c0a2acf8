#include "engine/scene3d/view/MergedMesh.h"

namespace Engine {

void MergedMesh::Append(const Mesh& mesh, int part, const QMatrix4x4& matrix)
{
    const MeshData& source = mesh.Data();
    const auto corners = mesh.PartIndices(part);
    const bool mirrored = matrix.determinant() <= 0; // on the way to the screen, what is merely flattened is mirrored
    const QMatrix4x4 normalMatrix = matrix.inverted().transposed();
    Accumulate(bounds, mesh.LocalBounds().Transformed(matrix));

    if (!source.colors.empty())
        stride = sizeof(Vertex);
    else if (!source.uvs.empty())
        stride = std::max(stride, offsetof(Vertex, color));

    const auto addVertex = [&](quint32 index, const QVector3D& normal) {
        auto& vertex = vertices.emplace_back(
            Vertex{matrix.map(source.positions[index]), normalMatrix.mapVector(normal).normalized()});
        if (!source.uvs.empty())
            vertex.uv = source.uvs[index];
        if (!source.colors.empty())
            vertex.color = source.colors[index];
    };
    const auto addTriangle = [&](quint32 a, quint32 b, quint32 c) {
        indices.push_back(a);
        indices.push_back(mirrored ? c : b);
        indices.push_back(mirrored ? b : c);
    };

    if (source.normals.empty()) {
        for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
            const auto first = static_cast<quint32>(vertices.size());
            const QVector3D& origin = source.positions[corners[at]];
            const QVector3D normal = QVector3D::normal((source.positions[corners[at + 1]] - origin).normalized(),
                                                       (source.positions[corners[at + 2]] - origin).normalized());
            for (const quint32 index : corners.subspan(at, 3))
                addVertex(index, normal);
            addTriangle(first, first + 1, first + 2);
        }
        return;
    }

    const auto [lowest, highest] = std::ranges::minmax(corners);
    const quint32 shift = static_cast<quint32>(vertices.size()) - lowest;
    for (quint32 index = lowest; index <= highest; ++index)
        addVertex(index, source.normals[index]);
    for (std::size_t at = 0; at + 2 < corners.size(); at += 3)
        addTriangle(corners[at] + shift, corners[at + 1] + shift, corners[at + 2] + shift);
}

QByteArray MergedMesh::PackedVertices() const
{
    QByteArray bytes(static_cast<qsizetype>(vertices.size() * stride), Qt::Uninitialized);
    for (char* next = bytes.data(); const auto& vertex : vertices) {
        std::memcpy(next, &vertex, stride);
        next += stride;
    }
    return bytes;
}

} // namespace Engine
