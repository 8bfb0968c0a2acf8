/*
 * Holds fixed triangle data with its box, and builds the tree for rays when first asked.
 */
#include "engine/scene3d/Mesh.h"

#include "engine/scene3d/TriangleTree.h"

namespace Engine {

Mesh::Mesh(MeshData source)
    : data(std::move(source))
    , bounds(Bounds::Around(data.positions))
{
    // A mesh without parts becomes a single part, so `PartCount` is at least 1.
    if (data.partEnds.empty())
        data.partEnds.push_back(static_cast<quint32>(data.indices.size()));
}

Mesh::~Mesh() = default;

std::span<const quint32> Mesh::PartIndices(int part) const
{
    // With ends {6, 18}, part 1 is the 12 indices from 6 on.
    const quint32 begin = part == 0 ? 0 : data.partEnds[part - 1];
    return std::span(data.indices).subspan(begin, data.partEnds[part] - begin);
}

const TriangleTree& Mesh::Tree() const
{
    if (!tree)
        tree = std::make_unique<TriangleTree>(data);
    return *tree;
}

MeshPtr MakeMesh(MeshData data)
{
    return std::make_shared<const Mesh>(std::move(data));
}

} // namespace Engine
