/*
 * Builds the meshes of the basic shapes in code and makes ready transforms from them. Flat faces
 * come from a unit square and round ones from an outline swept about Y; `Build` picks the helpers
 * for a shape, and these append to one `MeshData`. `MeshOf` builds a shape on first use and hands
 * out the same mesh from then on, so its users must not alter it. `Create` puts that mesh on a new
 * transform with a renderer and a collider.
 */
#include "engine/scene3d/drawing/Primitives.h"

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/physics/Collider.h"

#include <QMetaEnum>

#include <numbers>

namespace Engine::Primitive {
namespace {

constexpr int Segments = 32;
constexpr float Pi = std::numbers::pi_v<float>;

/// A unit square that faces -Z, moved by `placement`.
void AddSquare(MeshData& mesh, const QMatrix4x4& placement)
{
    const auto first = static_cast<quint32>(mesh.positions.size());
    for (const QVector2D uv : {QVector2D(0, 0), QVector2D(1, 0), QVector2D(1, 1), QVector2D(0, 1)}) {
        // V runs downwards while Y runs up: uv (0, 0) is the corner (-0.5, 0.5) and uv (1, 1) is
        // (0.5, -0.5).
        mesh.positions.push_back(placement.map(QVector3D(uv.x() - 0.5F, 0.5F - uv.y(), 0)));
        mesh.normals.push_back(placement.mapVector(-Axis::Forward));
        mesh.uvs.push_back(uv);
    }
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

/// A point of an outline, as (radius, height), with its normal in the same terms.
struct ProfilePoint {
    QVector2D position;
    QVector2D normal;
};

/// Sweeps an outline, given from the top down, about the Y axis.
void AddLathed(MeshData& mesh, const std::vector<ProfilePoint>& profile)
{
    for (std::size_t row = 0; row < profile.size(); ++row) {
        // The last step repeats the position of the first with u = 1 instead of 0, so that a
        // texture closes at the seam. A row therefore has 33 vertices, not 32.
        for (int step = 0; step <= Segments; ++step) {
            const float u = static_cast<float>(step) / Segments;
            // Serves points and normals alike, since both are given as (outwards, up).
            const auto swept = [angle = 2 * Pi * u](const QVector2D& point) {
                return QVector3D(point.x() * std::cos(angle), point.y(), point.x() * std::sin(angle));
            };
            const auto index = static_cast<quint32>(mesh.positions.size());
            mesh.positions.push_back(swept(profile[row].position));
            mesh.normals.push_back(swept(profile[row].normal.normalized()));
            mesh.uvs.emplace_back(u, 0.5F - profile[row].position.y());
            // The first row and the first column have nothing before them to join. With 33
            // vertices to a row, index - 33 is the same step one row up and index - 34 the step
            // before that.
            if (row > 0 && step > 0)
                mesh.AddQuad(index - Segments - 2, index - Segments - 1, index, index - 1);
        }
    }
}

void AddSphere(MeshData& mesh)
{
    constexpr int Rows = Segments / 2;
    std::vector<ProfilePoint> profile;
    for (int row = 0; row <= Rows; ++row) {
        // Goes from the top pole at 0 to the bottom one at Pi; row 8 of 16 is the equator, with
        // normal (1, 0) and radius 0.5.
        const float angle = Pi * static_cast<float>(row) / Rows;
        const QVector2D normal(std::sin(angle), std::cos(angle));
        profile.push_back({normal / 2, normal});
    }
    AddLathed(mesh, profile);
}

void AddPillar(MeshData& mesh, float topRadius)
{
    // Perpendicular to the outline of the side. A cone goes from (0, 0.5) to (0.5, -0.5), along
    // (0.5, -1), which gives (1, 0.5); a cylinder gives (1, 0). `AddLathed` normalizes it.
    const QVector2D side(1, 0.5F - topRadius);
    if (topRadius > 0)
        AddLathed(mesh, {{{0, 0.5F}, {0, 1}}, {{topRadius, 0.5F}, {0, 1}}});
    // The side has rim vertices of its own, apart from those of the caps, because their normals
    // differ; shared ones would round off the edge.
    AddLathed(mesh, {{{topRadius, 0.5F}, side}, {{0.5F, -0.5F}, side}});
    AddLathed(mesh, {{{0.5F, -0.5F}, {0, -1}}, {{0, -0.5F}, {0, -1}}});
}

void AddFlatRing(MeshData& mesh, float innerRadius)
{
    AddLathed(mesh, {{{innerRadius, 0}, {0, 1}}, {{0.5F, 0}, {0, 1}}});
    // Tips the ring from the XZ plane into XY. This is a quarter turn, not a mirroring, so the
    // triangles keep their winding. It goes over the whole mesh, which must hold nothing but the
    // ring.
    for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
        const QVector3D lying = mesh.positions[index];
        mesh.positions[index] = {lying.x(), lying.z(), 0};
        mesh.normals[index] = -Axis::Forward;
        mesh.uvs[index] = {lying.x() + 0.5F, 0.5F - lying.z()};
    }
}

MeshData Build(Shape shape)
{
    MeshData mesh{.name = QMetaEnum::fromType<Shape>().valueToKey(static_cast<int>(shape))};
    switch (shape) {
    case Shape::None:
        break;
    case Shape::Cube:
        // Each turn also moves its square half a metre out the way it faces: at 180° about Y, the
        // centre (0, 0, -0.5) becomes (0, 0, 0.5).
        for (const auto& turn :
             {Euler(0, 0, 0), Euler(0, 90, 0), Euler(0, 180, 0), Euler(0, 270, 0), Euler(90, 0, 0), Euler(-90, 0, 0)})
            AddSquare(mesh, TRS(turn * QVector3D(0, 0, -0.5F), turn));
        break;
    case Shape::Sphere:
        AddSphere(mesh);
        break;
    case Shape::Cylinder:
    case Shape::Cone:
        AddPillar(mesh, shape == Shape::Cone ? 0 : 0.5F);
        break;
    case Shape::Quad:
        AddSquare(mesh, {});
        break;
    case Shape::Disc:
    case Shape::Ring:
        AddFlatRing(mesh, shape == Shape::Disc ? 0 : 0.42F);
        break;
    }
    return mesh;
}

} // namespace

MeshPtr MeshOf(Shape shape)
{
    static std::map<Shape, MeshPtr> meshes;
    auto& mesh = meshes[shape];
    if (!mesh)
        mesh = MakeMesh(Build(shape));
    return mesh;
}

Transform* Create(Shape shape, Node* parent)
{
    auto* transform = new Transform(MeshOf(shape)->Name());
    auto* renderer = transform->AddComponent<MeshRenderer>();
    // The mesh must be there before a `MeshCollider` wakes, as that takes it from the renderer.
    renderer->SetShape(shape);
    renderer->SetMaterial(Material::Lit(Qt::white));
    // The default box of size 1 and sphere of radius 0.5 fit these two shapes exactly; the others
    // are hit by their triangles.
    if (shape == Shape::Cube)
        transform->AddComponent<BoxCollider>();
    else if (shape == Shape::Sphere)
        transform->AddComponent<SphereCollider>();
    else
        transform->AddComponent<MeshCollider>();
    transform->SetParent(parent);
    return transform;
}

} // namespace Engine::Primitive
