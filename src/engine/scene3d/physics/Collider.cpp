/*
 * Keeps a list of the enabled colliders and tests rays against them. `Raycast` takes a world ray
 * into local space, lets the shape's `Intersect` find the hit there, and turns the result back
 * into world terms. World bounds are cached until the transform moves or the shape changes.
 */
#include "engine/scene3d/physics/Collider.h"

namespace Engine {
namespace {

std::vector<Collider*> enabledColliders;

} // namespace

const std::vector<Collider*>& Collider::Enabled()
{
    return enabledColliders;
}

void Collider::OnEnable()
{
    if (!GetTransform())
        return Log::Error("A collider must be on a transform");
    slot = enabledColliders.size();
    enabledColliders.push_back(this);
}

void Collider::OnDisable()
{
    // A collider without a transform never got a slot.
    if (!slot)
        return;
    // The last collider fills the gap, so removal takes constant time but the order changes: when
    // slot 1 of four leaves, the one in slot 3 moves to 1. For the last one itself this changes
    // nothing, as its slot is cleared at the end.
    enabledColliders.back()->slot = slot;
    enabledColliders[*slot] = enabledColliders.back();
    enabledColliders.pop_back();
    slot.reset();
}

const Bounds& Collider::WorldBounds() const
{
    // `Reshape` clears the revision, and an empty one differs from every number, so the bounds are
    // then computed anew.
    if (const auto* owner = GetTransform(); owner && boundsRevision != owner->WorldRevision()) {
        boundsRevision = owner->WorldRevision();
        bounds = LocalBounds().Transformed(owner->LocalToWorld());
    }
    return bounds;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray)
{
    // The local ray keeps its stretched direction, so that distances along it stay world distances.
    bool invertible = false;
    // A transform with a scale of 0 on some axis has no inverse, and its collider is not hit.
    const QMatrix4x4 toLocal = GetTransform()->LocalToWorld().inverted(&invertible);
    const auto hit = invertible ? Intersect({toLocal.map(ray.origin), toLocal.mapVector(ray.direction)}) : std::nullopt;
    if (!hit)
        return {};
    // Normals go by the transposed inverse, which keeps them perpendicular to the surface when the
    // scale is uneven.
    return RaycastHit{this, GetTransform(), ray.PointAt(hit->distance),
                      toLocal.transposed().mapVector(hit->normal).normalized(), hit->distance};
}

std::optional<SurfaceHit> BoxCollider::Intersect(const Ray& localRay) const
{
    const auto entry = LocalBounds().Entry(localRay);
    if (!entry || *entry < 0)
        return {};
    const QVector3D offset = localRay.PointAt(*entry) - center;
    // On the face that was hit the distance beyond the half size is about 0, and on the others it
    // is negative. With size (2, 1, 1) and offset (1, 0.2, 0) these are 0, -0.3 and -0.5, so the
    // face is X.
    const int face =
        std::ranges::max({0, 1, 2}, {}, [&](int axis) { return std::abs(offset[axis]) - std::abs(size[axis]) / 2; });
    QVector3D normal;
    normal[face] = std::copysign(1.0F, -localRay.direction[face]);
    return SurfaceHit{*entry, normal};
}

std::optional<SurfaceHit> SphereCollider::Intersect(const Ray& localRay) const
{
    const float stretch = localRay.direction.lengthSquared();
    // The local direction need not have length 1, hence the division. From (0, 0, -2) along (0, 0,
    // 2) to a sphere of radius 0.5 at the origin, closest is 4 / 4 = 1, and the hit is at 1 -
    // sqrt(0.25 / 4) = 0.75.
    const float closest = QVector3D::dotProduct(center - localRay.origin, localRay.direction) / stretch;
    const float inside = radius * radius - (localRay.PointAt(closest) - center).lengthSquared();
    if (inside < 0)
        return {};
    const float distance = closest - std::sqrt(inside / stretch);
    // A ray that starts inside the sphere has its entry behind it and does not hit.
    if (distance < 0)
        return {};
    return SurfaceHit{distance, localRay.PointAt(distance) - center};
}

MeshCollider::MeshCollider(MeshPtr mesh)
    : mesh(std::move(mesh))
{
}

void MeshCollider::OnWake()
{
    // A mesh given beforehand is kept. One taken here is not updated when the renderer later gets
    // another.
    if (const auto* source = mesh ? nullptr : GetComponent<MeshSource>())
        SetMesh(source->GetMesh());
}

std::optional<SurfaceHit> MeshCollider::Intersect(const Ray& localRay) const
{
    return mesh ? mesh->Tree().Intersect(localRay) : std::nullopt;
}

} // namespace Engine
