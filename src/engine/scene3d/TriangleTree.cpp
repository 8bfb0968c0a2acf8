/*
 * Finds the nearest triangle of a mesh that a ray hits, by way of a binary tree of bounding boxes.
 * The constructor sorts triangle numbers, not the mesh, and each box holds a span of that one
 * list. The list must therefore keep its storage, and the mesh must outlive the tree and stay
 * unchanged.
 */
#include "engine/scene3d/TriangleTree.h"

#include <numeric>

namespace Engine {
namespace {

constexpr std::size_t LeafSize = 16;

} // namespace

TriangleTree::TriangleTree(const MeshData& mesh)
    : mesh(mesh)
    , order(mesh.indices.size() / 3)
{
    std::iota(order.begin(), order.end(), 0);
    boxes.push_back({.triangles = order});
    Split(0);
}

void TriangleTree::Split(std::size_t box)
{
    // Copied out of the box, because the push_backs below may move all boxes and leave a reference
    // dangling.
    const auto triangles = boxes[box].triangles;
    std::vector<QVector3D> corners;
    corners.reserve(3 * triangles.size());
    for (const quint32 triangle : triangles)
        corners.insert(corners.end(), {Corner(triangle, 0), Corner(triangle, 1), Corner(triangle, 2)});
    // The exchange gives the corners away, so that their memory is freed before the recursion and
    // not held at every level.
    boxes[box].bounds = Bounds::Around(std::exchange(corners, {}));
    if (triangles.size() <= LeafSize)
        return;

    const QVector3D extents = boxes[box].bounds.extents;
    const int axis = std::ranges::max({0, 1, 2}, {}, [&extents](int candidate) { return extents[candidate]; });
    // Halving by count leaves neither side empty, so the recursion ends even when all corners
    // coincide: 17 triangles become 8 and 9. The boxes of the halves may overlap.
    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](quint32 triangle) { return Corner(triangle, 0)[axis]; });

    // Both children are added before either is split, which keeps them side by side. The root has
    // index 0 and is nobody's child, so 0 can mark a leaf.
    const std::size_t child = boxes[box].firstChild = boxes.size();
    boxes.push_back({.triangles = triangles.first(half)});
    boxes.push_back({.triangles = triangles.subspan(half)});
    Split(child);
    Split(child + 1);
}

std::optional<SurfaceHit> TriangleTree::Intersect(const Ray& ray) const
{
    std::optional<SurfaceHit> nearest;
    Search(boxes.front(), ray, nearest);
    return nearest;
}

void TriangleTree::Search(const Box& box, const Ray& ray, std::optional<SurfaceHit>& nearest) const
{
    const auto entry = box.bounds.Entry(ray);
    // A box that the ray enters behind the nearest hit so far cannot hold a nearer one.
    if (!entry || (nearest && *entry > nearest->distance))
        return;
    if (box.firstChild != 0) {
        Search(boxes[box.firstChild], ray, nearest);
        return Search(boxes[box.firstChild + 1], ray, nearest);
    }
    for (const quint32 triangle : box.triangles) {
        if (const auto hit = IntersectTriangle(triangle, ray); hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
}

// Solves origin + distance * direction = corner 0 + u * first + v * second. For corners (0,0,0),
// (1,0,0), (0,1,0) and a ray from (0.25,0.25,2) along (0,0,-1), facing is 1, u and v are 0.25 and
// distance is 2.
std::optional<SurfaceHit> TriangleTree::IntersectTriangle(quint32 triangle, const Ray& ray) const
{
    constexpr float Slack = 1e-5F; // a ray along a shared edge must hit one of the two triangles
    const QVector3D first = Corner(triangle, 1) - Corner(triangle, 0);
    const QVector3D second = Corner(triangle, 2) - Corner(triangle, 0);
    const QVector3D normal = QVector3D::crossProduct(first, second);
    const float facing = -QVector3D::dotProduct(ray.direction, normal);
    // The ray runs parallel to the plane, or the triangle has no area; the divisions below would
    // fail.
    if (facing == 0)
        return {};

    const QVector3D offset = ray.origin - Corner(triangle, 0);
    const QVector3D swept = QVector3D::crossProduct(offset, ray.direction);
    const float u = QVector3D::dotProduct(second, swept) / facing;
    const float v = -QVector3D::dotProduct(first, swept) / facing;
    const float distance = QVector3D::dotProduct(offset, normal) / facing;
    // From behind, facing is negative, and dividing by it turns the normal towards the ray.
    if (u >= -Slack && v >= -Slack && u + v <= 1 + Slack && distance >= 0)
        return SurfaceHit{distance, normal / facing};
    return {};
}

} // namespace Engine
