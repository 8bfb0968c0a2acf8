#pragma once

#include "engine/scene3d/Component3D.h"
#include "engine/scene3d/TriangleTree.h"
#include "engine/scene3d/physics/Physics.h"

namespace Engine {

/// A shape that rays hit while it is enabled. It scales, mirrors and turns with its transform.
class Collider : public Component3D {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static const std::vector<Collider*>& Enabled();

    const Bounds& WorldBounds() const;
    /// The ray's direction must have length 1.
    std::optional<RaycastHit> Raycast(const Ray& ray);

protected:
    virtual Bounds LocalBounds() const = 0;
    virtual std::optional<SurfaceHit> Intersect(const Ray& localRay) const = 0;

    template<class T>
    void Reshape(T& member, T value)
    {
        member = std::move(value);
        boundsRevision.reset();
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Bounds bounds;
    mutable std::optional<quint32> boundsRevision;
    std::optional<std::size_t> slot; ///< Its place among the enabled ones.
};

class BoxCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D center READ Center WRITE SetCenter)
    Q_PROPERTY(QVector3D size READ Size WRITE SetSize)

public:
    QVector3D Center() const { return center; }
    void SetCenter(const QVector3D& value) { Reshape(center, value); }
    QVector3D Size() const { return size; }
    void SetSize(const QVector3D& value) { Reshape(size, value); }

protected:
    Bounds LocalBounds() const override { return {center, size / 2}; }
    std::optional<SurfaceHit> Intersect(const Ray& localRay) const override;

private:
    QVector3D center;
    QVector3D size{1, 1, 1};
};

class SphereCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D center READ Center WRITE SetCenter)
    Q_PROPERTY(float radius READ Radius WRITE SetRadius)

public:
    QVector3D Center() const { return center; }
    void SetCenter(const QVector3D& value) { Reshape(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

protected:
    Bounds LocalBounds() const override { return {center, {radius, radius, radius}}; }
    std::optional<SurfaceHit> Intersect(const Ray& localRay) const override;

private:
    QVector3D center;
    float radius = 0.5F;
};

/// The triangles of a mesh, from both sides. Without a mesh of its own, it takes that of its node's renderer (its
/// `MeshSource`) when it wakes.
class MeshCollider : public Collider, public Copyable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MeshCollider(MeshPtr mesh = {});

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr value) { Reshape(mesh, std::move(value)); }
    Component* Copy() const override { return new MeshCollider(mesh); }

protected:
    void OnWake() override;
    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds(); }
    std::optional<SurfaceHit> Intersect(const Ray& localRay) const override;

private:
    MeshPtr mesh;
};

} // namespace Engine
