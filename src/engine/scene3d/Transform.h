#pragma once

#include "engine/runtime/Node.h"
#include "engine/scene3d/Geometry.h"
#include "engine/scene3d/Layers.h"

namespace Engine {

class HighlightEffect;

/// A node with a place in space. Below a parent that is no transform, such as a panel, its local pose is its world
/// pose. Make one with `parent->CreateChild<Transform>(name)`, or declare a `Node3D` in QML.
///
/// `SetParent` keeps the local pose. Names without "Local" are in world space.
class Transform : public Node {
public:
    explicit Transform(QString name = {});

    /// Null when `node` is null or no transform.
    static Transform* Of(Node* node) { return dynamic_cast<Transform*>(node); }
    /// The first active transform with that tag.
    static Transform* FindWithTag(const QString& tag);

    Transform* ParentTransform() const { return Parent() ? parentTransform : nullptr; }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Transform*> ChildTransforms() const;
    /// Null when there is none.
    Transform* FirstChild() const;
    void SetParentKeepingWorldPose(Node* newParent);

    const QVector3D& LocalPosition() const { return localPosition; }
    const QQuaternion& LocalRotation() const { return localRotation; }
    const QVector3D& LocalScale() const { return localScale; }
    QVector3D LocalEulerAngles() const { return EulerAnglesOf(localRotation); }
    void SetLocalPosition(const QVector3D& value) { SetLocal(value, localRotation, localScale); }
    void SetLocalRotation(const QQuaternion& value) { SetLocal(localPosition, value.normalized(), localScale); }
    void SetLocalScale(const QVector3D& value) { SetLocal(localPosition, localRotation, value); }
    void SetLocalEulerAngles(const QVector3D& value) { SetLocalRotation(QQuaternion::fromEulerAngles(value)); }
    void SetLocal(const QVector3D& position, const QQuaternion& rotation, const QVector3D& scale = {1, 1, 1});
    void SetLocalMatrix(const QMatrix4x4& matrix);
    QMatrix4x4 LocalMatrix() const { return TRS(localPosition, localRotation, localScale); }

    QVector3D Position() const { return LocalToWorld().column(3).toVector3D(); }
    /// Below a mirror, the rotation that gives the world matrix together with the signed `LossyScale`.
    QQuaternion Rotation() const;
    QVector3D EulerAngles() const { return EulerAnglesOf(Rotation()); }
    QVector3D LossyScale() const;
    void SetPosition(const QVector3D& value);
    void SetRotation(const QQuaternion& value);
    void SetPositionAndRotation(const QVector3D& position, const QQuaternion& rotation);

    QVector3D Right() const { return TransformDirection(Axis::Right); }
    QVector3D Up() const { return TransformDirection(Axis::Up); }
    QVector3D Forward() const { return TransformDirection(Axis::Forward); }

    /// Turns about the transform's own axes.
    void Rotate(const QQuaternion& turn) { SetLocalRotation(localRotation * turn); }
    void RotateAboutWorldAxis(const QVector3D& axis, float degrees);
    void LookAt(const QVector3D& target, const QVector3D& up = Axis::Up);

    const QMatrix4x4& LocalToWorld() const;
    /// To the space of `ancestor`, from local matrices alone: exact however far away or small the ancestor is.
    QMatrix4x4 LocalTo(const Transform* ancestor) const;
    QMatrix4x4 WorldToLocal() const { return LocalToWorld().inverted(); }
    QVector3D TransformPoint(const QVector3D& point) const { return LocalToWorld().map(point); }
    QVector3D TransformVector(const QVector3D& vector) const { return LocalToWorld().mapVector(vector); }
    /// Directions are turned, never scaled or mirrored.
    QVector3D TransformDirection(const QVector3D& direction) const { return Rotation() * direction; }
    QVector3D InverseTransformPoint(const QVector3D& point) const { return WorldToLocal().map(point); }
    QVector3D InverseTransformVector(const QVector3D& vector) const { return WorldToLocal().mapVector(vector); }
    QVector3D InverseTransformDirection(const QVector3D& direction) const
    {
        return Rotation().conjugated() * direction;
    }
    /// Differs after each change of the world matrix.
    quint32 WorldRevision() const;

    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    const QString& Tag() const { return tag; }
    void SetTag(const QString& value) { tag = value; }

    /// What is below a batch root is drawn in batches: moving the root costs nothing, and changing one element
    /// rebuilds its batch. For models, not for things whose parts move all the time.
    void MakeBatchRoot();
    bool IsBatchRoot() const { return batchRoot; }
    /// The nearest batch root at or above this transform.
    const Transform* BatchRoot() const;

    /// A deep copy with the same local pose, below `parent`. Meshes and materials are shared. A component is copied
    /// by `Copyable::Copy`, else by its writable Qt properties; those that point into the original then point into the
    /// copy. A template is an inactive transform: activate its copy.
    Transform* Clone(Node* parent) const;

    /// Who redraws what the changes of transforms show; internal to the 3D layer. The stage sets it while a view
    /// watches, and clears it after, so that a transform's change costs no call while nothing is drawn.
    struct Watcher {
        void (*moved)(const Transform&);
        void (*reparented)(const Transform&);
        void (*relayered)(const Transform&);
        void (*rebatched)(const Transform&);
    };
    static void SetWatcher(const Watcher* value) { watcher = value; }

protected:
    void ParentChanged() override;

private:
    friend class HighlightEffect;

    void InvalidateWorld();
    QQuaternion ToLocalRotation(const QQuaternion& world) const;

    QVector3D localPosition;
    QQuaternion localRotation;
    QVector3D localScale{1, 1, 1};
    mutable QMatrix4x4 world;
    mutable quint32 revision = 0;
    mutable bool worldValid = false;
    bool batchRoot = false;
    quint8 layer = Layers::Default;
    QString tag;
    Transform* parentTransform = nullptr;
    const HighlightEffect* highlight = nullptr; ///< The effect on this node, while it shows.

    static inline const Watcher* watcher = nullptr;
};

} // namespace Engine
