#include "engine/scene3d/view/MergedMesh.h"

namespace Engine {
namespace {

constexpr std::size_t MostShortIndex = 0xffff;

template<class T>
void Write(char* at, const T& value)
{
    std::memcpy(at, &value, sizeof value);
}

} // namespace

void MergedMesh::Extent::Add(const Mesh& mesh, int part)
{
    const MeshData& source = mesh.Data();
    const auto corners = mesh.PartIndices(part);
    if (!source.colors.empty())
        stride = sizeof(Vertex);
    else if (!source.uvs.empty())
        stride = std::max(stride, offsetof(Vertex, color));
    indices += corners.size() / 3 * 3;
    if (source.normals.empty()) {
        vertices += corners.size() / 3 * 3;
    } else if (!corners.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(corners);
        vertices += highest - lowest + 1;
    }
}

MergedMesh::MergedMesh(const Extent& extent)
    : stride(extent.stride)
    , vertices(static_cast<qsizetype>(extent.vertices * extent.stride), Qt::Uninitialized)
    , shortIndices(extent.vertices <= MostShortIndex + 1)
{
    indices = QByteArray(static_cast<qsizetype>(extent.indices * (shortIndices ? 2 : 4)), Qt::Uninitialized);
}

void MergedMesh::AddVertex(const MeshData& source, quint32 index, const QVector3D& position, const QVector3D& normal)
{
    char* vertex = vertices.data() + vertexCount++ * stride;
    Write(vertex + offsetof(Vertex, position), position);
    Write(vertex + offsetof(Vertex, normal), normal);
    if (stride > offsetof(Vertex, uv))
        Write(vertex + offsetof(Vertex, uv), source.uvs.empty() ? QVector2D() : source.uvs[index]);
    if (stride > offsetof(Vertex, color))
        Write(vertex + offsetof(Vertex, color), source.colors.empty() ? Vertex().color : source.colors[index]);
}

void MergedMesh::AddTriangle(quint32 a, quint32 b, quint32 c, bool mirrored)
{
    for (const quint32 index : {a, mirrored ? c : b, mirrored ? b : c}) {
        if (shortIndices)
            Write(indices.data() + indexCount++ * 2, static_cast<quint16>(index));
        else
            Write(indices.data() + indexCount++ * 4, index);
    }
}

void MergedMesh::Append(const Mesh& mesh, int part, const QMatrix4x4& matrix)
{
    const MeshData& source = mesh.Data();
    const auto corners = mesh.PartIndices(part);
    const bool mirrored = matrix.determinant() <= 0; // on the way to the screen, what is merely flattened is mirrored
    const QMatrix4x4 normalMatrix = matrix.inverted().transposed();
    Accumulate(bounds, mesh.LocalBounds().Transformed(matrix));

    if (source.normals.empty()) {
        for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
            const auto first = static_cast<quint32>(vertexCount);
            const QVector3D& origin = source.positions[corners[at]];
            const QVector3D normal = QVector3D::normal((source.positions[corners[at + 1]] - origin).normalized(),
                                                       (source.positions[corners[at + 2]] - origin).normalized());
            const QVector3D shown = normalMatrix.mapVector(normal).normalized();
            for (const quint32 index : corners.subspan(at, 3))
                AddVertex(source, index, matrix.map(source.positions[index]), shown);
            AddTriangle(first, first + 1, first + 2, mirrored);
        }
        return;
    }

    if (corners.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(corners);
    const quint32 shift = static_cast<quint32>(vertexCount) - lowest;
    for (quint32 index = lowest; index <= highest; ++index)
        AddVertex(source, index, matrix.map(source.positions[index]),
                  normalMatrix.mapVector(source.normals[index]).normalized());
    for (std::size_t at = 0; at + 2 < corners.size(); at += 3)
        AddTriangle(corners[at] + shift, corners[at + 1] + shift, corners[at + 2] + shift, mirrored);
}

} // namespace Engine
