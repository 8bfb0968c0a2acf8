/*
 * Connects taps, gestures and manipulation requests to one selected object and a small state
 * machine. SetState decides which raycasts and gestures run. Entering edit mode hangs the selected
 * object below the interactor's reticle, so the centre ray carries it along, and leaving that
 * state returns it to the placement manager at its current pose. A newly fetched model takes the
 * same path: it is spawned, selected and put straight into edit mode.
 */
#include "features/ar/manipulation/ARSceneObjectManipulator.h"

#include "toolkit/Feedback.h"

#include <QScopeGuard>

namespace Tillora {
namespace {

using Events = SceneObjectARManipulationEvents;

/// No pinch could bring an object back from nothing, and beyond that it would be mirrored.
constexpr float SmallestPinch = 0.05F;

// Just the content's subtree changes layer; an object without content is left alone.
void SetContentLayer(const SceneObject& object, const QString& layer)
{
    if (auto* content = ContentOf(&object))
        content->SetLayerRecursively(layer);
}

/// After the content has shifted, so that a tap finds it where it shows.
void RefitCollider(SceneObject& object)
{
    if (!object.ObjectCollider || !ContentOf(&object))
        return;
    // The old box has to go before the new one is made, or the object would carry two.
    object.ObjectCollider->Destroy();
    object.CreateBoxColliderFromAsset();
}

} // namespace

void ARSceneObjectManipulator::OnWake()
{
    if (!highlighter)
        highlighter = GetComponent<ISceneObjectARHighligher>();
    if (!interactor)
        interactor = Node::Root()->GetComponentInChildren<ARInteractor>();
    if (!interactor) {
        Log::Error("AR Object placement error. AR Interactor reference not set and no instance found in the scene.");
        // OnEnable and the state changes use the interactor without a null check, so the component
        // must not run without one.
        SetEnabled(false);
    }
}

void ARSceneObjectManipulator::OnEnable()
{
    using Self = ARSceneObjectManipulator;
    Listen(interactor->OnTwistGesture, &Self::HandleTwist);
    Listen(interactor->OnPinchGesture, &Self::HandlePinch);
    Listen(interactor->OnTwistStarted, &Self::OnGestureStarted);
    Listen(interactor->OnPinchStarted, &Self::OnGestureStarted);
    Listen(interactor->OnTwistEnded, &Self::OnGestureEnded);
    Listen(interactor->OnPinchEnded, &Self::OnGestureEnded);
    Listen(interactor->RaycastHitSuccessful, &Self::SetRaycastSelectedObject);
    Listen(interactor->RaycastTapHitUnsuccessful, &Self::UnSelectObject);

    Listen(Events::OffsetValueChangeRequest, &Self::ChangeSelectedObjectOffset);
    Listen(Events::OnPivotDirectionChangeRequest, &Self::ChangeSelectedObjectPivotDirection);
    Listen(Events::OnSpawnObjectPrefabRequest, &Self::SetObjectToBePlaced);
    Listen(Events::OnSpawnModelAssetDataRequest, &Self::RetrieveAndSetObjectTobePlaced);
    Listen(Events::OnSetModelAssetsARList, &Self::SetModelAssetsARList);
    Listen(Events::OnManipulationEnableRequest, &Self::EnableARObjectManipulation);
    Listen(Events::OnManipulationDisableRequest, &Self::DisableARObjectManipulation);
    Listen(Events::OnObjectEditRequest, &Self::SetSelectedObjectInEditMode);
    Listen(Events::OnObjectDeleteRequest, &Self::DestroyObjectSelected);
}

void ARSceneObjectManipulator::SetState(State state)
{
    // Repeating a state does nothing: selecting another object while in Selected restarts no
    // raycast and raises no state event.
    if (std::exchange(manipulationState, state) == state)
        return;
    // Done before the raycasts stop, because stopping them hides the reticle, and the moved object
    // still hangs below it.
    if (state != State::Editing)
        SetDownMovedObject();

    // Everything is switched off first, then just what the new state needs is switched on: the
    // centre ray and gestures for Editing, taps for Enabled and Selected, nothing for Disabled.
    DisableSceneObjectPlacementRaycasting();
    if (state == State::Editing)
        EnableSceneObjectPlacementRaycasting();
    else if (state != State::Disabled)
        EnableSceneObjectPlacementTapObjects();
    OnNewManipulationState.Raise(state);
}

void ARSceneObjectManipulator::DisableSceneObjectPlacementRaycasting()
{
    interactor->OnStopAllRaycast();
    interactor->DisableGestures();
}

void ARSceneObjectManipulator::EnableSceneObjectPlacementTapObjects()
{
    interactor->SetCombinedLayerMask(RaycastingMode::OnTap, false, true);
    interactor->StartRaycastingOjectPlaceTap();
}

void ARSceneObjectManipulator::EnableSceneObjectPlacementRaycasting()
{
    // Placed objects are left out of the centre ray, so the object being moved cannot become the
    // target of the ray that moves it.
    interactor->SetCombinedLayerMask(RaycastingMode::ScreenCenter, true, false);
    interactor->OnStartRaycastCenter();
    interactor->SetShowTarget(true);
    interactor->EnableGestures();
}

void ARSceneObjectManipulator::SetObjectSelected(SceneObject* target)
{
    if (target) {
        if (highlighter)
            highlighter->ShowBoundingHighlight(target);
        // Stored before the state change and the events, so that their listeners already find the
        // new object through SelectedObject.
        selectedObject = target;
        SetState(State::Selected);
        Events::OnSceneObjectARSelected.Raise(target);
        SceneObjectPlacementEvents::OnSceneObjectSelected.Raise(target);
        return;
    }

    // The deselected events go out while selectedObject still holds the former object; it is
    // cleared only afterwards. With nothing selected, this branch is skipped and the state still
    // becomes Enabled.
    if (SceneObject* former = selectedObject) {
        if (highlighter) {
            highlighter->ClearHoloTwinObject();
            highlighter->HideBoundingHighlight(former);
        }
        Events::OnSceneObjectARDeselected.Raise(former);
        SceneObjectPlacementEvents::OnSceneObjectDeselected.Raise(former);
    }
    selectedObject = nullptr;
    SetState(State::Enabled);
}

void ARSceneObjectManipulator::UnSelectObject()
{
    // A missed tap with nothing selected should change nothing, whereas deselecting would also set
    // the state.
    if (selectedObject)
        DeselectSceneObjectPlacementTap();
}

void ARSceneObjectManipulator::SetRaycastSelectedObject(const Engine::Pose&, Transform* hitObject)
{
    // Looking on the hit node itself is enough, because taps started by this class report the
    // SceneObject's own node. Hits on real surfaces carry a null object and leave the selection
    // alone, as the centre ray does throughout editing.
    if (auto* object = hitObject ? hitObject->GetComponent<SceneObject>() : nullptr)
        SetObjectSelected(object);
}

Async<> ARSceneObjectManipulator::RetrieveAndSetObjectTobePlaced(std::shared_ptr<IModelAssetContentData> model)
{
    // Held until the coroutine finishes, so a second request made during the download finds the
    // turn taken and returns.
    const auto turn = placing.Take();
    if (!turn)
        co_return Log::Info("A model is on its way already: this one is not placed");
    SetModelOnItsWay(model);
    // Clears the model on the way out whether the fetch succeeded or failed, and tells listeners
    // so.
    const auto arrived = qScopeGuard([this] { SetModelOnItsWay(nullptr); });
    const auto fetched = co_await objectPlacement->FetchAssetContentAsync(model);
    // This component can be destroyed while the fetch is awaited. Nothing would take over the
    // content then, so its node is destroyed here.
    if (IsDestroyed()) {
        if (fetched.AssetContent)
            fetched.AssetContent->DestroyNode();
    } else if (fetched.IsOk()) {
        SetObjectToBePlaced(fetched.AssetContent);
    } else {
        Log::Error("Failed to retrieve asset to place");
        NotifyNegative("Request Error", "The model could not be loaded.");
    }
}

void ARSceneObjectManipulator::SetModelOnItsWay(std::shared_ptr<IModelAssetContentData> model)
{
    modelOnItsWay = std::move(model);
    OnModelOnItsWayChanged.Raise();
}

void ARSceneObjectManipulator::SetObjectToBePlaced(AssetContent* content)
{
    if (!content || !content->GetNode())
        return;
    // It wakes below the manager: the reticle is inactive until a surface is found.
    SetObjectSelected(objectPlacement->SpawnAssetContent(content, nullptr, ObjectPivotDirection::Yminus, 0));
    // Edit mode works on selectedObject, so the selection above has to come first.
    SetSelectedObjectInEditMode();
}

void ARSceneObjectManipulator::SetSelectedObjectInEditMode()
{
    if (!selectedObject)
        return SetState(State::Enabled);

    // When editing is requested again during Editing, this removes the old twin and restores the
    // visible layer; otherwise the new twin would be copied from hidden content.
    SetDownMovedObject();
    temporarilyPlacedObject = selectedObject;
    auto* transform = selectedObject->GetTransform();
    transform->SetParent(interactor->Reticle);
    // Sits exactly on the reticle, with no offset or turn of its own, but keeps its scale.
    transform->SetLocal({}, {}, transform->LocalScale());
    // The twin comes first, so that it copies the visible layer.
    if (highlighter)
        highlighter->CreateHoloTwinObject(selectedObject);
    SetContentLayer(*selectedObject, SceneObjectConstants::SceneObjectPlacementHiddenLayer);
    SetState(State::Editing);
}

void ARSceneObjectManipulator::SetDownMovedObject()
{
    // The field is emptied at once, so a further call finds nothing to set down.
    const Ref moved = std::exchange(temporarilyPlacedObject, nullptr);
    if (!moved)
        return;
    if (highlighter)
        highlighter->ClearHoloTwinObject();
    SetContentLayer(*moved, SceneObjectConstants::SceneObjectPlacementVisibleLayer);
    // The local pose is relative to the reticle. Carried over unchanged to the manager, it would
    // make the object jump away from where the user left it.
    moved->GetTransform()->SetParentKeepingWorldPose(objectPlacement->GetNode());
}

void ARSceneObjectManipulator::ConfirmSceneObjectPlacementLocation()
{
    // Leaving Editing is what sets the object down; SetState does that.
    SetState(selectedObject ? State::Selected : State::Enabled);
}

void ARSceneObjectManipulator::DestroyObjectSelected()
{
    if (selectedObject) {
        // The highlight is removed while the object it belongs to still exists.
        if (highlighter)
            highlighter->HideBoundingHighlight(selectedObject);
        selectedObject->DestroyNode();
    }
    SetState(State::Enabled);
}

void ARSceneObjectManipulator::ChangeSelectedObjectPivotDirection(ObjectPivotDirection direction)
{
    if (!selectedObject)
        return;
    selectedObject->ChangePivotDirection(direction);
    RefitCollider(*selectedObject);
}

void ARSceneObjectManipulator::ChangeSelectedObjectOffset(float metres)
{
    if (!selectedObject)
        return;
    selectedObject->ChangeOffset(metres);
    RefitCollider(*selectedObject);
}

void ARSceneObjectManipulator::OnGestureStarted()
{
    // The starting rotation and scale are taken once per gesture; a start event during a running
    // gesture must not replace them.
    if (!temporarilyPlacedObject || isGestureActive)
        return;
    initialRotation = temporarilyPlacedObject->GetTransform()->Rotation();
    initialScale = temporarilyPlacedObject->GetTransform()->LocalScale();
    isGestureActive = true;
}

void ARSceneObjectManipulator::HandleTwist(float degrees)
{
    // The angle is the total since the fingers came down, so it is applied to the starting
    // rotation: 30 and then 40 degrees gives 40, not 70. Multiplying on the right turns the object
    // about its own vertical axis.
    if (temporarilyPlacedObject && isGestureActive)
        temporarilyPlacedObject->GetTransform()->SetRotation(initialRotation
                                                             * Engine::Euler(0, -degrees * rotationSpeed, 0));
}

void ARSceneObjectManipulator::HandlePinch(float factor)
{
    // Speed scales the change, not the factor itself. At speed 2, a factor of 1.5 doubles the
    // starting scale, while 0.4 would give -0.2 and is held at 0.05.
    if (temporarilyPlacedObject && isGestureActive)
        temporarilyPlacedObject->GetTransform()->SetLocalScale(
            initialScale * std::max((factor - 1) * scaleSpeed + 1, SmallestPinch));
}

} // namespace Tillora
