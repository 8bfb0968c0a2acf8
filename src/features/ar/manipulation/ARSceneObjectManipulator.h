#pragma once

#include "features/ar/manipulation/ARInteractor.h"
#include "features/ar/manipulation/SceneObjectARManipulationEvents.h"
#include "features/ar/manipulation/highlight/ARHighlighters.h"
#include "placement/objects/SceneObjectPlacementManager.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

enum class ARSceneObjectManipulationStateEnum { Disabled, Enabled, Selected, Editing };

/// Places, selects, moves, turns, scales and deletes objects. While one is edited it is a child of the reticle, and
/// a hologram twin shows in its place; however the editing ends, it is set down where it is.
class ARSceneObjectManipulator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ARInteractor* interactor MEMBER interactor)
    Q_PROPERTY(Tillora::SceneObjectPlacementManager* objectPlacement MEMBER objectPlacement)
    Q_PROPERTY(Tillora::ISceneObjectARHighligher* highlighter MEMBER highlighter)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(float scaleSpeed MEMBER scaleSpeed)

public:
    using State = ARSceneObjectManipulationStateEnum;

    State GetManipulationState() const { return manipulationState; }
    void SetState(State state);
    void EnableARObjectManipulation() { SetState(State::Enabled); }
    void DisableARObjectManipulation() { SetState(State::Disabled); }
    void SetModelAssetsARList(std::shared_ptr<ModelAssetList> list) { ModelAssetsARList = std::move(list); }

    SceneObject* SelectedObject() const { return selectedObject; }
    void SetObjectSelected(SceneObject* target);
    void DeselectSceneObjectPlacementTap() { SetObjectSelected(nullptr); }
    void UnSelectObject();
    void SetRaycastSelectedObject(const Engine::Pose& pose, Transform* hitObject);

    /// One model at a time: a request while another is on its way adds nothing.
    Async<> RetrieveAndSetObjectTobePlaced(std::shared_ptr<IModelAssetContentData> model);
    /// The model whose file is on its way, while it is; null otherwise.
    const std::shared_ptr<IModelAssetContentData>& ModelOnItsWay() const { return modelOnItsWay; }
    void SetObjectToBePlaced(AssetContent* content);
    void SetSelectedObjectInEditMode();
    void ConfirmSceneObjectPlacementLocation();
    void ConfirmSceneObjectPlacement() { ConfirmSceneObjectPlacementLocation(); }
    void DestroyObjectSelected();
    void ChangeSelectedObjectPivotDirection(ObjectPivotDirection direction);
    void ChangeSelectedObjectOffset(float metres);

    void OnGestureStarted();
    void HandleTwist(float degrees);
    void HandlePinch(float factor);
    void OnGestureEnded() { isGestureActive = false; }

    Event<State> OnNewManipulationState;
    /// `ModelOnItsWay` has changed.
    Event<> OnModelOnItsWayChanged;

    Ref<ARInteractor> interactor;
    Ref<SceneObjectPlacementManager> objectPlacement;
    /// Optional; when unset, the one on the same node.
    Ref<ISceneObjectARHighligher> highlighter;
    float rotationSpeed = 1;
    float scaleSpeed = 1;
    std::shared_ptr<ModelAssetList> ModelAssetsARList = std::make_shared<ModelAssetList>();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { EnableARObjectManipulation(); }

private:
    void DisableSceneObjectPlacementRaycasting();
    void EnableSceneObjectPlacementTapObjects();
    void EnableSceneObjectPlacementRaycasting();
    void SetDownMovedObject();
    void SetModelOnItsWay(std::shared_ptr<IModelAssetContentData> model);

    State manipulationState = State::Disabled;
    Ref<SceneObject> selectedObject;
    Ref<SceneObject> temporarilyPlacedObject;
    bool isGestureActive = false;
    OneAtATime placing;
    std::shared_ptr<IModelAssetContentData> modelOnItsWay;
    QQuaternion initialRotation;
    QVector3D initialScale;
};

} // namespace Tillora
