/*
 * Packs mesh parts into one vertex buffer and one index buffer, each allocated once at full size.
 * An Extent first counts the parts, the constructor sizes the buffers from those counts, and
 * Append then writes at two moving cursors. The cursors are not compared with the ends of the
 * buffers, so the parts appended must be the parts counted. Extent::Add and Append must therefore
 * follow the same rules for how many vertices and indices a part takes.
 */
#include "engine/scene3d/view/MergedMesh.h"

namespace Engine {
namespace {

// The highest index that 16 bits hold. With index 0 that makes 65536 vertices, hence the + 1 in
// the constructor.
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
    // Colours lie last in Vertex, so they need the full 48 bytes even without uvs. Uvs alone need
    // 32, and the maximum keeps a wider stride that an earlier part asked for.
    if (!source.colors.empty())
        stride = sizeof(Vertex);
    else if (!source.uvs.empty())
        stride = std::max(stride, offsetof(Vertex, color));
    // Integer division drops an unfinished triangle, as the loops in Append do: 8 corners count as
    // 6.
    indices += corners.size() / 3 * 3;
    if (source.normals.empty()) {
        // Flat shading gives a triangle a normal of its own, so its corners cannot be shared.
        vertices += corners.size() / 3 * 3;
    } else if (!corners.empty()) {
        // Append copies the whole range of indices, with any gaps: corners 10, 14 and 12 take 5
        // vertices.
        const auto [lowest, highest] = std::ranges::minmax(corners);
        vertices += highest - lowest + 1;
    }
}

MergedMesh::MergedMesh(const Extent& extent)
    : stride(extent.stride)
    , vertices(static_cast<qsizetype>(extent.vertices * extent.stride), Qt::Uninitialized)
    , shortIndices(extent.vertices <= MostShortIndex + 1)
{
    // Set here and not in the initialiser list, because `indices` is declared before
    // `shortIndices` and would be initialised first.
    indices = QByteArray(static_cast<qsizetype>(extent.indices * (shortIndices ? 2 : 4)), Qt::Uninitialized);
    // The cursors point into the arrays, which must not be resized or detached while parts are
    // being appended.
    nextVertex = vertices.data();
    nextIndex = indices.data();
}

/// The affine maps that a part's points and normals take.
struct MergedMesh::Mapping {
    explicit Mapping(const QMatrix4x4& matrix)
        : m(matrix.constData())
        , normals(matrix.normalMatrix())
    {
    }

    QVector3D Point(const QVector3D& p) const
    {
        // The matrix is stored by columns, with the translation in elements 12 to 14. The bottom
        // row is ignored, which is right for affine matrices alone.
        return {m[0] * p.x() + m[4] * p.y() + m[8] * p.z() + m[12], m[1] * p.x() + m[5] * p.y() + m[9] * p.z() + m[13],
                m[2] * p.x() + m[6] * p.y() + m[10] * p.z() + m[14]};
    }

    QVector3D Normal(const QVector3D& n) const
    {
        // The inverse transpose keeps normals perpendicular to their surface under uneven scales.
        // It changes their length, so they are normalised again.
        const float* k = normals.constData(); // by columns, as the matrix
        return QVector3D(k[0] * n.x() + k[3] * n.y() + k[6] * n.z(), k[1] * n.x() + k[4] * n.y() + k[7] * n.z(),
                         k[2] * n.x() + k[5] * n.y() + k[8] * n.z())
            .normalized();
    }

    /// On the way to the screen, what is merely flattened is mirrored.
    bool Mirrors() const
    {
        // The determinant of the upper 3x3: a scale of (-1, 1, 1) gives -1 and (1, 0, 1) gives 0,
        // and both count as mirrored.
        return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9])
            + m[8] * (m[1] * m[6] - m[2] * m[5])
            <= 0;
    }

    // Points into the caller's matrix, which must outlive the mapping.
    const float* m;
    QMatrix3x3 normals;
};

void MergedMesh::AddVertex(const MeshData& source, quint32 index, const QVector3D& position, const QVector3D& normal)
{
    char* vertex = nextVertex;
    nextVertex += stride;
    ++vertexCount;
    Write(vertex + offsetof(Vertex, position), position);
    Write(vertex + offsetof(Vertex, normal), normal);
    // The stride tells which attributes exist: at 24 neither is written, at 32 the uv, at 48 both.
    // A part that lacks what another part needs gets a zero uv or white.
    if (stride > offsetof(Vertex, uv))
        Write(vertex + offsetof(Vertex, uv), source.uvs.empty() ? QVector2D() : source.uvs[index]);
    if (stride > offsetof(Vertex, color))
        Write(vertex + offsetof(Vertex, color), source.colors.empty() ? Vertex().color : source.colors[index]);
}

void MergedMesh::AddTriangle(quint32 a, quint32 b, quint32 c, bool mirrored)
{
    // Swapping two corners reverses the winding, so 0, 1, 2 becomes 0, 2, 1 and the front still
    // faces outward.
    for (const quint32 index : {a, mirrored ? c : b, mirrored ? b : c}) {
        if (shortIndices) {
            Write(nextIndex, static_cast<quint16>(index));
            nextIndex += 2;
        } else {
            Write(nextIndex, index);
            nextIndex += 4;
        }
    }
}

void MergedMesh::Append(const Mesh& mesh, int part, const QMatrix4x4& matrix)
{
    const MeshData& source = mesh.Data();
    const auto corners = mesh.PartIndices(part);
    const Mapping map(matrix); // the matrices of transforms are affine
    const bool mirrored = map.Mirrors();
    Accumulate(bounds, mesh.LocalBounds().Transformed(matrix));

    if (source.normals.empty()) {
        for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
            const auto first = static_cast<quint32>(vertexCount);
            const QVector3D& origin = source.positions[corners[at]];
            // Edges of unit length keep the cross product of a tiny triangle from vanishing. The
            // normal is taken before the mapping, since one computed from mirrored points would
            // face the other way.
            const QVector3D normal = QVector3D::normal((source.positions[corners[at + 1]] - origin).normalized(),
                                                       (source.positions[corners[at + 2]] - origin).normalized());
            const QVector3D shown = map.Normal(normal);
            for (const quint32 index : corners.subspan(at, 3))
                AddVertex(source, index, map.Point(source.positions[index]), shown);
            AddTriangle(first, first + 1, first + 2, mirrored);
        }
        return;
    }

    if (corners.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(corners);
    // May wrap around, which unsigned arithmetic undoes: with no vertices yet and a lowest index
    // of 10, the shift is 2^32 - 10, and corner 10 becomes 0.
    const quint32 shift = static_cast<quint32>(vertexCount) - lowest;
    for (quint32 index = lowest; index <= highest; ++index)
        AddVertex(source, index, map.Point(source.positions[index]), map.Normal(source.normals[index]));
    for (std::size_t at = 0; at + 2 < corners.size(); at += 3)
        AddTriangle(corners[at] + shift, corners[at + 1] + shift, corners[at + 2] + shift, mirrored);
}

} // namespace Engine
