#pragma once

#include "engine/scene3d/Geometry.h"

#include <QString>
#include <QVector4D>

#include <memory>
#include <span>

namespace Engine {

class TriangleTree;

/// Triangles. The front of (a, b, c) is where (b - a) × (c - a) points. Texture point (0, 0) is a picture's top left.
struct MeshData {
    QString name;
    std::vector<QVector3D> positions;
    // Each of these is empty, or has one entry for each position. Without normals, each triangle is shaded flat.
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs;
    std::vector<QVector4D> colors;
    std::vector<quint32> indices;
    /// For a mesh of several materials: where the indices of each part end.
    std::vector<quint32> partEnds;

    /// Two triangles over four corners that run round the front.
    void AddQuad(quint32 a, quint32 b, quint32 c, quint32 d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

/// Geometry that never changes, and so can be shared. It may be made on any thread.
class Mesh {
public:
    explicit Mesh(MeshData source);
    ~Mesh();

    const MeshData& Data() const { return data; }
    const QString& Name() const { return data.name; }
    const Bounds& LocalBounds() const { return bounds; }

    int PartCount() const { return static_cast<int>(data.partEnds.size()); }
    std::span<const quint32> PartIndices(int part) const;

    /// For rays. Built on first use, on the main thread.
    const TriangleTree& Tree() const;

private:
    MeshData data;
    Bounds bounds;
    mutable std::unique_ptr<TriangleTree> tree;
};

using MeshPtr = std::shared_ptr<const Mesh>;

MeshPtr MakeMesh(MeshData data);

/// A component that shows a mesh, as a renderer does. A mesh collider without a mesh of its own takes this one's.
class MeshSource {
public:
    /// May be null.
    virtual const MeshPtr& GetMesh() const = 0;

protected:
    ~MeshSource() = default;
};

} // namespace Engine
