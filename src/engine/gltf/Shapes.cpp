/*
 * Decodes each mesh of the file into one Shape, whose primitives become parts with a material
 * each. For each primitive, the path runs from accessors to triangle corners, then to the list of
 * vertices in use, and last into the joined arrays of the mesh. X is mirrored on the way, which
 * would turn triangles inside out, so the second and third corners are swapped wherever corners
 * are read. Meshes are built in parallel and share only the Reader, the surfaces and the record of
 * failures.
 */
#include "engine/gltf/Decoding.h"
#include "engine/runtime/Parallel.h"

#include <QtEndian>

#include <numeric>

namespace Engine::Gltf {
namespace {

enum Mode { Triangles = 4, TriangleStrip, TriangleFan };

constexpr std::size_t VertexSize = 48;
constexpr float LargestCoordinate = 1e12F;
constexpr QVector3D MirrorX(-1, 1, 1);
/// Below this, a thread of its own costs more than it gains.
constexpr std::size_t MeshesPerThread = 512;

// Sets an atomic to the lesser of two values. A failed exchange reloads `current`, so the loop
// also ends when another thread has stored something as low.
void LowerTo(std::atomic<std::size_t>& value, std::size_t lower)
{
    std::size_t current = value;
    while (lower < current && !value.compare_exchange_weak(current, lower)) {}
}

/// The corners of a plain list of triangles, turned round as the mirror demands, read at their own width.
template<class Index>
void ReadTriangleList(const Accessor& indices, std::span<quint32> corners)
{
    for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
        const char* triangle = indices.data + at * indices.stride;
        corners[at] = qFromLittleEndian<Index>(triangle);
        corners[at + 1] = qFromLittleEndian<Index>(triangle + 2 * indices.stride);
        corners[at + 2] = qFromLittleEndian<Index>(triangle + indices.stride);
    }
}

/// The most common case, without a conversion or a check for each corner.
void ReadTriangleList(const Geometry& geometry, std::span<quint32> corners)
{
    if (!geometry.indices) {
        // Without indices the vertices are taken in order: six of them give 0, 2, 1, 3, 5, 4.
        for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
            corners[at] = static_cast<quint32>(at);
            corners[at + 1] = static_cast<quint32>(at + 2);
            corners[at + 2] = static_cast<quint32>(at + 1);
        }
        return;
    }
    // The type is looked at once for the whole list, so the loop for each width has no branch on
    // it.
    switch (geometry.indices->type) {
    case Accessor::UnsignedByte:
        return ReadTriangleList<quint8>(*geometry.indices, corners);
    case Accessor::UnsignedShort:
        return ReadTriangleList<quint16>(*geometry.indices, corners);
    case Accessor::UnsignedInt:
        return ReadTriangleList<quint32>(*geometry.indices, corners);
    default:
        Fail("indices have the wrong type");
    }
}

/// Three vertex numbers for each triangle, turned round as the mirror demands.
std::vector<quint32> CornersOf(Reader& reader, const Geometry& geometry, std::size_t mode)
{
    const std::size_t count = geometry.indices ? geometry.indices->count : geometry.positions->count;
    // A list drops an incomplete last triangle, so 8 corners give 2. Strips and fans give two
    // fewer triangles than corners, and the maximum keeps counts of 0 and 1 from wrapping.
    const std::size_t triangles = mode == Triangles ? count / 3 : std::max<std::size_t>(count, 2) - 2;
    reader.Spend(3 * triangles * sizeof(quint32));

    std::vector<quint32> corners;
    if (mode == Triangles) {
        corners.resize(3 * triangles);
        ReadTriangleList(geometry, corners);
        // One look at the highest index covers the whole list. The test for empty comes first
        // because the maximum of an empty range is undefined.
        if (!corners.empty() && std::ranges::max(corners) >= geometry.positions->count)
            Fail("an index is out of range");
        return corners;
    }
    corners.reserve(3 * triangles);
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Visits c before b, the same swap that ReadTriangleList makes.
        for (const std::size_t at : {a, c, b}) {
            corners.push_back(geometry.indices ? geometry.indices->IndexAt(at) : static_cast<quint32>(at));
            if (corners.back() >= geometry.positions->count)
                Fail("an index is out of range");
        }
    };
    for (std::size_t index = 0; index < triangles; ++index) {
        // Every second triangle of a strip runs the other way round, so its last two corners trade
        // places: index 0 gives (0, 1, 2) and index 1 gives (1, 3, 2).
        if (mode == TriangleStrip)
            add(index, index + 1 + index % 2, index + 2 - index % 2);
        else
            add(0, index + 1, index + 2);
    }
    return corners;
}

/// The vertices to copy, with `corners` renumbered to count them. Many primitives can share one long accessor.
std::vector<quint32> TakeUsedVertices(std::vector<quint32>& corners)
{
    // `corners` must not be empty, which ReadPrimitive makes sure of.
    const auto [lowest, highest] = std::ranges::minmax(corners);
    std::vector<quint32> used;
    // When the span is no longer than the corner list, it is copied whole: corners 100, 102, 101
    // take vertices 100 to 102 and become 0, 2, 1. When the corners are scattered, as in 0, 5000,
    // 9000, each takes a vertex of its own and they become 0, 1, 2. Either way no more vertices
    // are copied than there are corners.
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
    // The corners were checked against the positions only, and another attribute may be shorter.
    // All vertices are checked before the loops below read raw memory.
    for (const quint32 vertex : vertices) {
        if (vertex >= accessor.count)
            Fail("an index is out of range");
    }
    const std::size_t first = values.size();
    values.resize(first + vertices.size());
    Value* next = values.data() + first;
    if (accessor.type == Accessor::Float && accessor.components >= 3) {
        // The common case, without the general conversion of each component.
        for (const quint32 vertex : vertices) {
            // Copied with memcpy because the element may lie at an address that is not aligned for
            // floats.
            std::array<float, 3> xyz{};
            std::memcpy(xyz.data(), accessor.data + vertex * accessor.stride, sizeof xyz);
            QVector4D vector(xyz[0], xyz[1], xyz[2], 1);
            if (accessor.components == 4)
                std::memcpy(&vector[3], accessor.data + vertex * accessor.stride + sizeof xyz, sizeof(float));
            *next++ = convert(vector);
        }
        return;
    }
    for (const quint32 vertex : vertices)
        *next++ = convert(accessor.VectorAt(vertex));
}

QVector3D Mirrored(const QVector4D& vector)
{
    return vector.toVector3D() * MirrorX;
}

QVector3D MirroredPosition(const QVector4D& vector)
{
    // Written as a negated "less than" so that NaN is refused too, as every comparison with it is
    // false. The squared limit, 1e24, still fits a float.
    if (!(vector.toVector3D().lengthSquared() < LargestCoordinate * LargestCoordinate))
        Fail("a vertex is out of range");
    return Mirrored(vector);
}

/// Joins the primitives of one mesh, each as a part. All are read first, so that the mesh is made to its size.
class ShapeBuilder {
public:
    ShapeBuilder(Reader& reader, const std::vector<Surface>& surfaces)
        : reader(reader)
        , surfaces(surfaces)
    {
    }

    // Callable only on a temporary, since it moves the mesh and materials out and leaves the
    // builder spent.
    Model::Shape Build(const Entry& entry) &&
    {
        mesh.name = entry.Text("name");
        for (const auto& primitive : entry.List("primitives"))
            ReadPrimitive(Entry(primitive));
        // An empty shape keeps its place in the list, so that the mesh numbers in the nodes still
        // fit.
        if (parts.empty())
            return {};

        Reserve();
        for (auto& part : parts)
            AddPart(part);
        return {MakeMesh(std::move(mesh)), std::move(materials)};
    }

private:
    static constexpr QVector4D White{1, 1, 1, 1};

    struct Part {
        Geometry geometry;
        // Count into `vertices`, not into the accessors.
        std::vector<quint32> corners;
        // Vertex numbers in the accessors, in the order in which they are copied to the mesh.
        std::vector<quint32> vertices;
    };

    void ReadPrimitive(const Entry& primitive)
    {
        const std::size_t mode = primitive.Whole("mode").value_or(Triangles);
        // Modes below 4 are points and lines. They are left out with a warning, while the mesh's
        // other primitives are still built.
        if (mode < Triangles || mode > TriangleFan)
            return reader.Warn("its points and lines are not drawn");
        const auto material = primitive.Whole("material");
        // `surfaces` ends with one extra entry, used by primitives without a material. With 3
        // surfaces, the file may therefore name materials 0 and 1.
        if (material && *material + 1 >= surfaces.size())
            Fail("there is no entry {0} in \"materials\"", *material);
        const Surface& surface = material ? surfaces[*material] : surfaces.back();

        const bool compressed = primitive.Uses("KHR_draco_mesh_compression");
        Geometry geometry = compressed ? DecodeDraco(reader, primitive.Extension("KHR_draco_mesh_compression"), surface)
                                       : ReadPlain(primitive, surface);
        if (!geometry.positions)
            return;
        // A compressed primitive is read as a plain list of triangles, even if its mode says strip
        // or fan.
        auto corners = CornersOf(reader, geometry, compressed ? std::size_t{Triangles} : mode);
        if (corners.empty())
            return;
        auto vertices = TakeUsedVertices(corners);
        reader.Spend(vertices.size() * VertexSize);
        // A part and its material are added together, after the last early return, so that both
        // lists keep the same length and order.
        parts.push_back({std::move(geometry), std::move(corners), std::move(vertices)});
        materials.push_back(surface.material);
    }

    Geometry ReadPlain(const Entry& primitive, const Surface& surface) const
    {
        Geometry geometry;
        geometry.ReadAttributes(primitive.Child("attributes"), surface, std::bind_front(&Reader::GetAccessor, &reader));
        if (const auto indices = primitive.Whole("indices"))
            geometry.indices = reader.GetAccessor(*indices);
        return geometry;
    }

    /// Normals only when every part has them; texture points and colours for all when one part has them.
    void Reserve()
    {
        std::size_t vertices = 0;
        std::size_t corners = 0;
        for (const auto& part : parts) {
            vertices += part.vertices.size();
            corners += part.corners.size();
        }
        const auto any = [this](std::optional<Accessor> Geometry::* attribute) {
            return std::ranges::any_of(parts, [&](const Part& part) { return (part.geometry.*attribute).has_value(); });
        };
        // AddPart reads the normals of each part without a test when this is true, so a single
        // part without them must turn it off.
        withNormals = std::ranges::all_of(parts, [](const Part& part) { return part.geometry.normals.has_value(); });
        mesh.positions.reserve(vertices);
        mesh.normals.reserve(withNormals ? vertices : 0);
        // The capacity doubles as a flag: AddPart takes a capacity of 0 to mean that no part has
        // this attribute. Reserving room here for any other reason would switch the attribute on.
        mesh.uvs.reserve(any(&Geometry::uvs) ? vertices : 0);
        mesh.colors.reserve(any(&Geometry::colors) ? vertices : 0);
        mesh.indices.reserve(corners);
        mesh.partEnds.reserve(parts.size());
    }

    void AddPart(Part& part)
    {
        const Geometry& geometry = part.geometry;
        // Taken before the positions are appended, as it is the number of the part's first vertex
        // in the joined mesh.
        const auto first = static_cast<quint32>(mesh.positions.size());
        const std::size_t end = first + part.vertices.size();
        AppendAttribute(mesh.positions, *geometry.positions, part.vertices, MirroredPosition);
        if (withNormals)
            AppendAttribute(mesh.normals, *geometry.normals, part.vertices, Mirrored);
        if (mesh.uvs.capacity() > 0) {
            if (geometry.uvs)
                AppendAttribute(mesh.uvs, *geometry.uvs, part.vertices, std::mem_fn(&QVector4D::toVector2D));
            // Fills up with zeros for a part without texture points and changes nothing for a part
            // that has them. The array thus stays level with the positions, which the next part
            // relies on.
            mesh.uvs.resize(end);
        }
        if (mesh.colors.capacity() > 0) {
            if (geometry.colors)
                AppendAttribute(mesh.colors, *geometry.colors, part.vertices, ToScreenColor);
            // If a part of 100 vertices without colours comes before one with colours, its 100
            // entries become white.
            mesh.colors.resize(end, White);
        }
        for (const quint32 corner : part.corners)
            mesh.indices.push_back(first + corner);
        mesh.partEnds.push_back(static_cast<quint32>(mesh.indices.size()));
        // Frees the part's corner and vertex lists at once, so that they don't all stay in memory
        // beside the growing mesh.
        part = {};
    }

    Reader& reader;
    const std::vector<Surface>& surfaces;
    std::vector<Part> parts;
    bool withNormals = false;
    MeshData mesh;
    std::vector<MaterialPtr> materials;
};

} // namespace

void Geometry::ReadAttributes(const Entry& attributes, const Surface& surface,
                              const std::function<Accessor(std::size_t)>& read)
{
    // `read` turns the number in the table into an accessor. A name that is absent gives no value
    // and is not an error here; without positions, ReadPrimitive skips the primitive.
    const auto named = [&](const char* name) {
        const auto number = attributes.Whole(name);
        return number ? std::optional(read(*number)) : std::nullopt;
    };
    positions = named("POSITION");
    normals = named("NORMAL");
    colors = named("COLOR_0");
    // The material decides which set of texture points is read; if it names none, they are left
    // out.
    if (!surface.uvAttribute.isEmpty())
        uvs = named(surface.uvAttribute);
}

std::vector<Model::Shape> DecodeShapes(Reader& reader, const std::vector<Surface>& surfaces)
{
    const auto entries = reader.Root().List("meshes");
    std::vector<Model::Shape> shapes(entries.size());
    // Each mesh is built on its own, so that a large file is decoded on several threads. Of the meshes that fail, the
    // first one's error is given, as when they are built one after the other.
    std::atomic<std::size_t> firstFailed = entries.size();
    std::vector<std::exception_ptr> failures(entries.size());
    // Each call writes only to its own slots in `shapes` and `failures`, so these need no lock.
    ForEachIndex(entries.size(), MeshesPerThread, [&](std::size_t index) {
        // Meshes after a known failure can't change the outcome and are skipped. Those before it
        // still run: if mesh 7 fails and then mesh 3, the error of mesh 3 is the one reported.
        if (index >= firstFailed)
            return;
        try {
            shapes[index] = ShapeBuilder(reader, surfaces).Build(Entry(entries[index]));
        } catch (...) {
            // The exception is stored before the index is lowered, so `firstFailed` never names an
            // empty slot.
            failures[index] = std::current_exception();
            LowerTo(firstFailed, index);
        }
    });
    if (firstFailed < entries.size())
        std::rethrow_exception(failures[firstFailed]);
    return shapes;
}

} // namespace Engine::Gltf
