/*
 * Draws a box of twelve lines around the content of one scene object. The lines are gathered once
 * on waking, and choosing an object shows their container and draws at once. After that each late
 * update redraws them, so the frame follows the object as it moves, turns or changes size.
 */
#include "features/ar/manipulation/highlight/ARSelectionCube.h"

namespace Tillora {
namespace {

constexpr float Margin = 1.1F;
// Signs along the three axes, to be multiplied by half the box's size. Edges refers to these by
// index, so the order matters.
constexpr QVector3D Corners[] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                                 {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
/// The bottom, the top, then the uprights.
constexpr std::pair<int, int> Edges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                         {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

} // namespace

AssetContent* ContentOf(const SceneObject* object)
{
    return object && object->GetAsset() ? object->GetAsset()->Content.Get() : nullptr;
}

void ARSelectionCube::OnWake()
{
    for (auto* line : cubeLinesContainer->GetComponentsInChildren<Engine::LineRenderer>()) {
        line->OwnMaterial().SetColor(cubeColor);
        line->SetWidth(lineSize);
        cubeLines.emplace_back(line);
    }
    // Keeps the lines hidden until an object is set.
    ClearArObject();
}

void ARSelectionCube::ClearArObject()
{
    sceneObject = nullptr;
    cubeLinesContainer->SetActive(false);
}

bool ARSelectionCube::TrySetARObject(SceneObject* object)
{
    // Each line draws the edge with its own index, so the counts must match exactly.
    if (cubeLines.size() != std::size(Edges)) {
        Log::Error("12 line renderer lines are required to draw a cube but were not found");
        return false;
    }
    if (sceneObject == object)
        return false;
    cubeLinesContainer->SetActive(true);
    sceneObject = object;
    DrawWireCube();
    return true;
}

void ARSelectionCube::DrawWireCube()
{
    // Leaves the lines at their last points while there is no object or its asset is not valid.
    if (!sceneObject || !sceneObject->HasValidAsset())
        return;
    const auto* content = ContentOf(sceneObject);
    if (!content)
        return Log::Error("Cant highlight an asset without content");

    const Transform* frame = content->GetTransform();
    const QVector3D center = content->GetContentBounds().center;
    // Measured in the content's own frame, so that the box turns with it, whereas the centre is in
    // world space. Extents of 0.5, 1, 0.5 become 0.55, 1.1, 0.55; corner 0 is then the centre plus
    // the frame's transform of (-0.55, -1.1, -0.55).
    const QVector3D extents = content->GetContentBounds(frame).extents * Margin;
    const auto corner = [&](int index) { return center + frame->TransformVector(Corners[index] * extents); };
    for (std::size_t edge = 0; edge < cubeLines.size(); ++edge)
        cubeLines[edge]->SetPoints({corner(Edges[edge].first), corner(Edges[edge].second)});
}

} // namespace Tillora
