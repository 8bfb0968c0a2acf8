/*
 * Stores a local pose for each node and works out the world matrix on demand, caching it until the
 * node or a transform above it changes. Setters in world space convert to the parent's space and
 * end in `SetLocal`, which drops stale matrices and tells the watcher. World rotation is built
 * from the local rotations rather than read from the matrix, so that scale and mirrors do not
 * distort it.
 */
#include "engine/scene3d/Transform.h"

namespace Engine {
namespace {

/// `rotation` as it appears on the other side of the mirrors in `scale`.
QQuaternion Mirrored(const QQuaternion& rotation, const QVector3D& scale)
{
    // Each component of the axis takes the signs of the other two axes. With an X scale of -1, a
    // turn of 30 degrees about Y becomes -30, while one about X stays as it is.
    const auto sign = [&scale](int axis) { return scale[axis] < 0 ? -1.0F : 1.0F; };
    return {rotation.scalar(), rotation.vector() * QVector3D(sign(1) * sign(2), sign(0) * sign(2), sign(0) * sign(1))};
}

QVector3D ScaleWithin(const QMatrix4x4& matrix, const QQuaternion& rotation)
{
    // Undoing the rotation leaves the scale, with its signs, on the diagonal. Shear sits off the
    // diagonal and is ignored. The conjugate is the inverse only for a unit rotation.
    const QMatrix4x4 unturned = TRS({}, rotation.conjugated()) * matrix;
    return {unturned(0, 0), unturned(1, 1), unturned(2, 2)};
}

Transform* FindTagged(Node* node, const QString& tag)
{
    // An inactive node hides all that is below it. Otherwise a node comes before its children, and
    // an earlier child's subtree before a later child.
    if (!node->IsActiveInHierarchy())
        return nullptr;
    if (auto* transform = Transform::Of(node); transform && transform->Tag() == tag)
        return transform;
    for (auto* child : node->Children()) {
        if (auto* found = FindTagged(child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

Transform::Transform(QString name)
    : Node(std::move(name))
{
}

Transform* Transform::FindWithTag(const QString& tag)
{
    return FindTagged(Root(), tag);
}

std::vector<Transform*> Transform::ChildTransforms() const
{
    std::vector<Transform*> transforms;
    for (auto* child : Children()) {
        if (auto* transform = Of(child))
            transforms.push_back(transform);
    }
    return transforms;
}

Transform* Transform::FirstChild() const
{
    return Children().empty() ? nullptr : Of(Children().front());
}

void Transform::SetParentKeepingWorldPose(Node* newParent)
{
    // Both must be read before `SetParent`, which changes what they are computed from.
    const QMatrix4x4 matrix = LocalToWorld();
    const QQuaternion rotation = Rotation();

    // The components that the move enables must find the transform in its place.
    const ActivationBatch batch;
    SetParent(newParent);
    // `ParentTransform` is the new parent by now. Shear that arises under a turned, unevenly
    // scaled parent cannot be kept in a local pose.
    const QMatrix4x4 local = ParentTransform() ? parentTransform->WorldToLocal() * matrix : matrix;
    const QQuaternion turn = ToLocalRotation(rotation).normalized();
    SetLocal(local.column(3).toVector3D(), turn, ScaleWithin(local, turn));
}

void Transform::ParentChanged()
{
    // Keeps the result of the cast, so that walks up the tree need no cast at each step.
    parentTransform = Of(Parent());
    InvalidateWorld();
    if (watcher)
        watcher->reparented(*this);
}

void Transform::SetLocal(const QVector3D& position, const QQuaternion& rotation, const QVector3D& scale)
{
    // Setting the same pose again neither drops matrices nor calls the watcher.
    if (position == localPosition && rotation == localRotation && scale == localScale)
        return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    InvalidateWorld();
    // The watcher hears of each change, even when the matrix was already invalid.
    if (watcher)
        watcher->moved(*this);
}

void Transform::SetLocalMatrix(const QMatrix4x4& matrix)
{
    const auto [position, rotation, scale] = Decompose(matrix);
    SetLocal(position, rotation, scale);
}

void Transform::InvalidateWorld()
{
    // No matrix is valid below an invalid one, so a model that keeps moving is walked only once.
    if (!std::exchange(worldValid, false))
        return;
    for (auto* child : Children()) {
        if (auto* transform = Of(child))
            transform->InvalidateWorld();
    }
}

const QMatrix4x4& Transform::LocalToWorld() const
{
    if (!worldValid) {
        // Asking the parent first makes the transforms above valid before this one, which is what
        // lets `InvalidateWorld` stop early at an invalid node.
        world = ParentTransform() ? parentTransform->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldValid = true;
        ++revision;
    }
    return world;
}

QMatrix4x4 Transform::LocalTo(const Transform* ancestor) const
{
    QMatrix4x4 matrix;
    // Climbs the tree, putting each parent's matrix on the left. If `ancestor` is null or not
    // above, the walk runs to the topmost transform; for the transform itself it gives the
    // identity.
    for (const auto* step = this; step && step != ancestor; step = step->ParentTransform())
        matrix = step->LocalMatrix() * matrix;
    return matrix;
}

quint32 Transform::WorldRevision() const
{
    // Brings the matrix up to date first, since `revision` grows only when it is recomputed.
    // Several moves between two calls therefore count as one.
    LocalToWorld();
    return revision;
}

QQuaternion Transform::Rotation() const
{
    QQuaternion rotation = localRotation;
    // A parent's matrix scales before it turns, so its mirrors must pass over the rotation from
    // below before its own turn is added.
    for (const auto* above = ParentTransform(); above; above = above->ParentTransform())
        rotation = above->localRotation * Mirrored(rotation, above->localScale);
    return rotation;
}

QQuaternion Transform::ToLocalRotation(const QQuaternion& worldRotation) const
{
    const auto* above = ParentTransform();
    if (!above)
        return worldRotation;
    // Undoes the steps of `Rotation` from the top of the tree down: the recursion removes the
    // higher parents, then this one's turn and last its mirrors. `Mirrored` is its own inverse.
    return Mirrored(above->localRotation.conjugated() * above->ToLocalRotation(worldRotation), above->localScale);
}

QVector3D Transform::LossyScale() const
{
    return ScaleWithin(LocalToWorld(), Rotation());
}

void Transform::SetPosition(const QVector3D& value)
{
    SetLocalPosition(ParentTransform() ? parentTransform->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const QQuaternion& value)
{
    SetLocalRotation(ToLocalRotation(value));
}

void Transform::SetPositionAndRotation(const QVector3D& position, const QQuaternion& rotation)
{
    // Each call reports its own change, so the watcher may hear of this twice.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAboutWorldAxis(const QVector3D& axis, float degrees)
{
    // The turn stands on the left, so it applies after the current rotation and its axis stays in
    // world space.
    SetRotation(QQuaternion::fromAxisAndAngle(axis, degrees) * Rotation());
}

void Transform::LookAt(const QVector3D& target, const QVector3D& up)
{
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (const QVector3D direction = target - Position(); !direction.isNull())
        SetRotation(LookRotation(direction, up));
}

void Transform::SetLayer(int value)
{
    // `exchange` gives the old layer, so the watcher hears only of real changes.
    if (std::exchange(layer, static_cast<quint8>(value)) != value && watcher)
        watcher->relayered(*this);
}

void Transform::SetLayerRecursively(int value)
{
    Visit([value](Node& node) {
        if (auto* transform = Of(&node))
            transform->SetLayer(value);
    });
}

void Transform::MakeBatchRoot()
{
    batchRoot = true;
    if (watcher)
        watcher->rebatched(*this);
}

const Transform* Transform::BatchRoot() const
{
    const Transform* root = this;
    // Starts with this transform itself. Ends with null when it meets no batch root before the top
    // or before a parent that is no transform.
    while (root && !root->batchRoot)
        root = root->ParentTransform();
    return root;
}

} // namespace Engine
