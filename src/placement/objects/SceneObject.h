#pragma once

#include "engine/scene3d/physics/Collider.h"
#include "placement/content/AssetContent.h"

namespace Tillora {

/// A placed object. Its one child, "AssetAnchor", turns and shifts the content below it so that the chosen face of the
/// content's box rests on the object's origin.
class SceneObject : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyMatrixToTransform(const QMatrix4x4& matrix) { GetTransform()->SetLocalMatrix(matrix); }
    QMatrix4x4 GetTransformMatrix() const { return GetTransform()->LocalMatrix(); }

    void RegisterData(std::shared_ptr<ISceneObjectData> data) { sceneObjectData = std::move(data); }
    bool HasRegisteredData() const { return sceneObjectData != nullptr; }
    /// Writes the present pose into the record first.
    std::shared_ptr<ISceneObjectData> GetUpdatedRegisteredDataOrNull() const;

    Asset* GetAsset() const { return asset; }
    bool HasValidAsset() const { return asset; }
    /// Replaces all children. The content ends up `newOffset` metres below the origin.
    void AddAsset(Asset* newAsset, ObjectPivotDirection direction, float newOffset);
    void ClearAsset();

    float GetOffset() const { return offset; }
    /// A positive height raises the content; `GetOffset` then gives its negative.
    void ChangeOffset(float height);
    ObjectPivotDirection GetPivotDirection() const { return modelToParentDirection; }
    void ChangePivotDirection(ObjectPivotDirection direction);
    void UpdateAsset();

    /// Keeps a box collider that is there already, as it is.
    void CreateBoxColliderFromAsset();

    Ref<Engine::Collider> ObjectCollider;

protected:
    void OnDestroy() override;

private:
    float offset = 0;
    ObjectPivotDirection modelToParentDirection = ObjectPivotDirection::Yminus;
    Ref<Asset> asset;
    std::shared_ptr<ISceneObjectData> sceneObjectData;
};

struct SceneObjectPlacementEvents {
    static Event<SceneObject*> OnSceneObjectDestroyed;
    static Event<SceneObject*> OnSceneObjectSelected;
    static Event<SceneObject*> OnSceneObjectDeselected;
};

} // namespace Tillora
