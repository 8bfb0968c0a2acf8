/*
 * Keeps a placed object's content standing on the chosen face by moving the anchor between the
 * two. AddAsset, ChangeOffset and ChangePivotDirection store their settings and then call
 * UpdateAsset, which works out the anchor's pose from the content's box. Destruction is announced
 * through a static event, so that others can drop their references.
 */
#include "placement/objects/SceneObject.h"

#include "placement/objects/SceneObjectPlacementUtils.h"

namespace Tillora {
namespace {

using namespace SceneObjectPlacementUtils;

/// The centre of the face that `turn` brings to the bottom.
QVector3D FaceCenter(const Bounds& bounds, ObjectPivotDirection direction, const QQuaternion& turn)
{
    if (direction == ObjectPivotDirection::None)
        return {};
    if (direction == ObjectPivotDirection::Center)
        return bounds.center;
    // Turning "down" back into the content's frame tells which face ends up lowest. Without a
    // turn, a centre at height 0.5 and an extent of 0.4 give a face at 0.1.
    return bounds.center + bounds.extents * (turn.conjugated() * -Engine::Axis::Up);
}

} // namespace

Event<SceneObject*> SceneObjectPlacementEvents::OnSceneObjectDestroyed;
Event<SceneObject*> SceneObjectPlacementEvents::OnSceneObjectSelected;
Event<SceneObject*> SceneObjectPlacementEvents::OnSceneObjectDeselected;

std::shared_ptr<ISceneObjectData> SceneObject::GetUpdatedRegisteredDataOrNull() const
{
    // The record is shared, so its other holders see the new matrix as well.
    if (sceneObjectData)
        sceneObjectData->SetTransformMatrix(GetTransformMatrix());
    return sceneObjectData;
}

void SceneObject::AddAsset(Asset* newAsset, ObjectPivotDirection direction, float newOffset)
{
    modelToParentDirection = direction;
    offset = newOffset;
    asset = newAsset;

    // The content moves first, since it may be below one of the children that go.
    const auto formerChildren = GetNode()->Children();
    asset->GetNode()->SetParent(GetNode()->CreateChild<Transform>("AssetAnchor"));
    for (auto* child : formerChildren) {
        // The content's node may itself have been a direct child; it has moved below the new
        // anchor by now and must survive.
        if (child != asset->GetNode())
            child->Destroy();
    }
    UpdateAsset();
}

void SceneObject::ClearAsset()
{
    if (asset)
        asset->DestroyNode();
}

void SceneObject::ChangeOffset(float height)
{
    // UpdateAsset subtracts the offset, so a height of 0.2 is stored as -0.2 and lifts the content
    // by 0.2.
    offset = -height;
    UpdateAsset();
}

void SceneObject::ChangePivotDirection(ObjectPivotDirection direction)
{
    modelToParentDirection = direction;
    UpdateAsset();
}

void SceneObject::UpdateAsset()
{
    if (!asset)
        return Log::Error("Cant update non-exstant asset in sceneObject yo");

    auto* anchor = asset->GetTransform()->ParentTransform();
    // The box is taken relative to the anchor, the same frame that the new pose is applied to.
    const Bounds bounds = asset->Content->GetContentBounds(anchor);
    const QQuaternion turn = PivotDirectionToQuaternion(modelToParentDirection).conjugated();
    const QVector3D face = FaceCenter(bounds, modelToParentDirection, turn);
    Log::Info("[DEBUG CORRECTION] Pivot correction - Bounds: center={0}, min={1}, max={2}, "
              "size={3}, direction={4}, localFaceCenter={5}, rotatedFaceCenter={6}, offset={7}",
              bounds.center, bounds.Min(), bounds.Max(), bounds.Size(), PivotDirectionToString(modelToParentDirection),
              face, turn * face, offset);
    // The turn applies before the shift, so the face centre has to be turned too before it is
    // cancelled out. A face at height 0.1 with an offset of 0.3 and no turn puts the anchor at
    // -0.4.
    anchor->SetLocal(-(turn * face) - Engine::Axis::Up * offset, turn);
}

void SceneObject::CreateBoxColliderFromAsset()
{
    auto* box = GetComponent<Engine::BoxCollider>();
    if (!box) {
        // Measured relative to the object, so the anchor must have its final pose by now. Later
        // pivot or offset changes do not resize the box.
        const Bounds bounds = asset->Content->GetContentBounds(GetTransform());
        box = GetNode()->AddComponent<Engine::BoxCollider>();
        box->SetCenter(bounds.center);
        box->SetSize(bounds.Size());
    }
    ObjectCollider = box;
}

void SceneObject::OnDestroy()
{
    SceneObjectPlacementEvents::OnSceneObjectDestroyed.Raise(this);
}

} // namespace Tillora
