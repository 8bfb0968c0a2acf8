#include "engine/gltf/Decoding.h"

#include <numeric>

namespace Engine::Gltf {
namespace {

enum Mode { Triangles = 4, TriangleStrip, TriangleFan };

constexpr std::size_t VertexSize = 48;
constexpr float LargestCoordinate = 1e12F;
constexpr QVector3D MirrorX(-1, 1, 1);

/// Three vertex numbers for each triangle, turned round as the mirror demands.
std::vector<quint32> CornersOf(Reader& reader, const Geometry& geometry, std::size_t mode)
{
    const std::size_t count = geometry.indices ? geometry.indices->count : geometry.positions->count;
    const std::size_t triangles = mode == Triangles ? count / 3 : std::max<std::size_t>(count, 2) - 2;
    reader.Spend(3 * triangles * sizeof(quint32));

    std::vector<quint32> corners;
    corners.reserve(3 * triangles);
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        for (const std::size_t at : {a, c, b}) {
            corners.push_back(geometry.indices ? geometry.indices->IndexAt(at) : static_cast<quint32>(at));
            if (corners.back() >= geometry.positions->count)
                Fail("an index is out of range");
        }
    };
    for (std::size_t index = 0; index < triangles; ++index) {
        if (mode == Triangles)
            add(3 * index, 3 * index + 1, 3 * index + 2);
        else if (mode == TriangleStrip)
            add(index, index + 1 + index % 2, index + 2 - index % 2);
        else
            add(0, index + 1, index + 2);
    }
    return corners;
}

/// The vertices to copy, with `corners` renumbered to count them. Many primitives can share one long accessor.
std::vector<quint32> TakeUsedVertices(std::vector<quint32>& corners)
{
    const auto [lowest, highest] = std::ranges::minmax(corners);
    std::vector<quint32> used;
    if (highest - lowest < corners.size()) {
        used.resize(highest - lowest + 1);
        std::iota(used.begin(), used.end(), lowest);
        for (auto& corner : corners)
            corner -= lowest;
    } else {
        used = corners;
        std::iota(corners.begin(), corners.end(), 0);
    }
    return used;
}

template<class Value, class Convert>
void AppendAttribute(std::vector<Value>& values, const Accessor& accessor, const std::vector<quint32>& vertices,
                     Convert convert)
{
    for (const quint32 vertex : vertices) {
        if (vertex >= accessor.count)
            Fail("an index is out of range");
        values.push_back(convert(accessor.VectorAt(vertex)));
    }
}

QVector3D Mirrored(const QVector4D& vector)
{
    return vector.toVector3D() * MirrorX;
}

QVector3D MirroredPosition(const QVector4D& vector)
{
    if (!(vector.toVector3D().length() < LargestCoordinate))
        Fail("a vertex is out of range");
    return Mirrored(vector);
}

/// Joins the primitives of one mesh, each as a part.
class ShapeBuilder {
public:
    ShapeBuilder(Reader& reader, const std::vector<Surface>& surfaces)
        : reader(reader)
        , surfaces(surfaces)
    {
    }

    Model::Shape Build(const Entry& entry) &&
    {
        mesh.name = entry.Text("name");
        for (const auto& primitive : entry.List("primitives"))
            AddPrimitive(Entry(primitive));
        if (materials.empty())
            return {};

        if (mesh.normals.size() != mesh.positions.size())
            mesh.normals = {};
        if (!mesh.uvs.empty())
            mesh.uvs.resize(mesh.positions.size());
        if (!mesh.colors.empty())
            mesh.colors.resize(mesh.positions.size(), White);
        return {MakeMesh(std::move(mesh)), std::move(materials)};
    }

private:
    static constexpr QVector4D White{1, 1, 1, 1};

    void AddPrimitive(const Entry& primitive)
    {
        const std::size_t mode = primitive.Whole("mode").value_or(Triangles);
        if (mode < Triangles || mode > TriangleFan)
            return reader.Warn("its points and lines are not drawn");
        const auto material = primitive.Whole("material");
        if (material && *material + 1 >= surfaces.size())
            Fail("there is no entry {0} in \"materials\"", *material);
        const Surface& surface = material ? surfaces[*material] : surfaces.back();

        const bool compressed = primitive.Uses("KHR_draco_mesh_compression");
        const Geometry geometry = compressed
            ? DecodeDraco(reader, primitive.Extension("KHR_draco_mesh_compression"), surface)
            : ReadPlain(primitive, surface);
        if (!geometry.positions)
            return;
        if (auto corners = CornersOf(reader, geometry, compressed ? std::size_t{Triangles} : mode); !corners.empty()) {
            AddPart(geometry, std::move(corners));
            materials.push_back(surface.material);
        }
    }

    Geometry ReadPlain(const Entry& primitive, const Surface& surface) const
    {
        Geometry geometry;
        geometry.ReadAttributes(primitive.Child("attributes"), surface, std::bind_front(&Reader::GetAccessor, &reader));
        if (const auto indices = primitive.Whole("indices"))
            geometry.indices = reader.GetAccessor(*indices);
        return geometry;
    }

    void AddPart(const Geometry& geometry, std::vector<quint32> corners)
    {
        const auto vertices = TakeUsedVertices(corners);
        const auto first = static_cast<quint32>(mesh.positions.size());
        reader.Spend(vertices.size() * VertexSize);

        AppendAttribute(mesh.positions, *geometry.positions, vertices, MirroredPosition);
        if (geometry.normals)
            AppendAttribute(mesh.normals, *geometry.normals, vertices, Mirrored);
        if (geometry.uvs) {
            mesh.uvs.resize(first);
            AppendAttribute(mesh.uvs, *geometry.uvs, vertices, std::mem_fn(&QVector4D::toVector2D));
        }
        if (geometry.colors) {
            mesh.colors.resize(first, White);
            AppendAttribute(mesh.colors, *geometry.colors, vertices, ToScreenColor);
        }
        for (const quint32 corner : corners)
            mesh.indices.push_back(first + corner);
        mesh.partEnds.push_back(static_cast<quint32>(mesh.indices.size()));
    }

    Reader& reader;
    const std::vector<Surface>& surfaces;
    MeshData mesh;
    std::vector<MaterialPtr> materials;
};

} // namespace

void Geometry::ReadAttributes(const Entry& attributes, const Surface& surface,
                              const std::function<Accessor(std::size_t)>& read)
{
    const auto named = [&](const char* name) {
        const auto number = attributes.Whole(name);
        return number ? std::optional(read(*number)) : std::nullopt;
    };
    positions = named("POSITION");
    normals = named("NORMAL");
    colors = named("COLOR_0");
    if (!surface.uvAttribute.isEmpty())
        uvs = named(surface.uvAttribute);
}

std::vector<Model::Shape> DecodeShapes(Reader& reader, const std::vector<Surface>& surfaces)
{
    std::vector<Model::Shape> shapes;
    for (const auto& entry : reader.Root().List("meshes"))
        shapes.push_back(ShapeBuilder(reader, surfaces).Build(Entry(entry)));
    return shapes;
}

} // namespace Engine::Gltf
