// The controller's camera: gestures, keys, taps and smooth moves. Amounts are per frame.
#include "features/viewer/model/ModelViewerController.h"

#include "engine/scene3d/Input.h"
#include "engine/scene3d/TransformTween.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/physics/Physics.h"

#include <QtMath>

namespace Tillora {
namespace {

namespace Input = Engine::Input;
namespace Axis = Engine::Axis;
using Phase = Engine::Touch::Phase;

constexpr double MoveSeconds = 0.5;
constexpr auto MoveEase = QEasingCurve::OutSine;
// Compared with squared lengths, so a movement of up to about 0.03 pixels in a frame counts as
// none.
constexpr float LeastMovementSquared = 0.001F;

struct TwoFingers {
    /// Empty unless exactly two are down.
    static std::optional<TwoFingers> Now()
    {
        const auto touches = Input::PressedTouches();
        return touches.size() == 2 ? std::optional(TwoFingers{touches[0], touches[1]}) : std::nullopt;
    }

    bool MoveTogether() const
    {
        // True when the two directions are less than 60 degrees apart, as the cosine of 60 is 0.5.
        // A resting finger's zero delta stays zero when normalized, so a pinch around a still
        // finger is not taken for a pan.
        return QVector2D::dotProduct(first.delta.normalized(), second.delta.normalized()) > 0.5F;
    }
    QVector2D Span() const { return second.position - first.position; }
    // Takes each finger back by its own delta: fingers at x 100 and 300 that moved by -10 and 10
    // are 200 apart now and were 180 apart before.
    QVector2D PreviousSpan() const { return Span() - (second.delta - first.delta); }

    Engine::Touch first;
    Engine::Touch second;
};

/// The camera's keys, which read as released while they are off.
struct CameraKeys {
    bool on;

    bool AnyHeld(std::initializer_list<Qt::Key> keys) const
    {
        return on && std::ranges::any_of(keys, Input::IsKeyHeld);
    }

    float Axis(Qt::Key negative, Qt::Key positive) const
    {
        return on ? static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative)) : 0;
    }
};

float DegreesOf(const QVector2D& vector)
{
    return qRadiansToDegrees(std::atan2(vector.y(), vector.x()));
}

} // namespace

// Panning comes first, as its result decides whether the same frame may orbit too. Zoom and twist
// run either way.
void ModelViewerController::OnUpdate()
{
    if (!isInitialized)
        return;
    const bool isPanning = HandlePan();
    HandleZoom();
    HandleTwist();
    if (!isPanning)
        HandleOrbit();
    HandlePicking();
}

// Returns whether the pivot moved. Held keys stand for a drag of 50 pixels a frame, and the
// fingers are asked only when the keys give nothing.
bool ModelViewerController::HandlePan()
{
    constexpr float KeyPixels = 50;
    const CameraKeys keys{cameraKeys};
    QVector2D pixels = QVector2D(keys.Axis(Qt::Key_D, Qt::Key_A), keys.Axis(Qt::Key_W, Qt::Key_S)) * KeyPixels;
    if (const auto fingers = TwoFingers::Now(); pixels.isNull() && fingers && fingers->MoveTogether())
        pixels = (fingers->first.delta + fingers->second.delta) / 2;
    if (pixels.lengthSquared() <= LeastMovementSquared)
        return false;

    const auto* eye = modelCamera->GetTransform();
    const QVector3D direction = pixels.x() * eye->Right() + pixels.y() * eye->Up();
    // The minus makes the scene follow the drag. Scaling by the distance keeps the apparent speed
    // alike near and far: 50 pixels at a pan speed of 0.0005 and a distance of 10 move the pivot
    // by 0.25.
    cameraPivot->SetPosition(cameraPivot->Position() - panSpeed * currentDistance * direction);
    return true;
}

// Adds up wheel, keys and pinch, so that they can act in one frame. A positive amount brings the
// camera closer.
void ModelViewerController::HandleZoom()
{
    constexpr float KeyAmount = 0.1F;
    float amount = 0;
    if (const float scroll = Input::Scroll(); std::abs(scroll) > 0.001F) {
        Log::Info("[ModelViewer] Scroll Zoom detected: {0}", scroll);
        amount += scroll * mouseScrollSensitivity;
    }
    if (CameraKeys{cameraKeys}.AnyHeld({Qt::Key_Q, Qt::Key_Minus})) {
        Log::Info("[ModelViewer] Keyboard Zoom Out detected.");
        amount -= KeyAmount;
    }
    if (CameraKeys{cameraKeys}.AnyHeld({Qt::Key_E, Qt::Key_Equal, Qt::Key_Plus})) {
        Log::Info("[ModelViewer] Keyboard Zoom In detected.");
        amount += KeyAmount;
    }
    // Parallel fingers are not excluded, so a pan whose fingers also spread zooms as well.
    if (const auto fingers = TwoFingers::Now(); fingers && !fingers->PreviousSpan().isNull()) {
        const float pinch = (fingers->Span().length() - fingers->PreviousSpan().length()) * pinchSensitivity;
        Log::Info("[ModelViewer] Pinch Zoom detected: {0}", pinch);
        amount += pinch;
    }

    if (std::abs(amount) > 0.0001F)
        SetDistance(std::clamp(currentDistance - amount * zoomSpeed, minZoom, maxZoom));
}

void ModelViewerController::HandleTwist()
{
    if (const float keys = CameraKeys{cameraKeys}.Axis(Qt::Key_Z, Qt::Key_X); keys != 0)
        cameraPivot->RotateAboutWorldAxis(Axis::Up, keys * rotationSpeed);

    const auto fingers = TwoFingers::Now();
    if (!fingers || fingers->MoveTogether())
        return;
    // The angles jump at 180 degrees, and the remainder takes the short way round: from 179 to
    // -179 the difference is -358, which becomes 2.
    const float degrees = std::remainder(DegreesOf(fingers->Span()) - DegreesOf(fingers->PreviousSpan()), 360.0F);
    if (std::abs(degrees) > 0.1F)
        cameraPivot->RotateAboutWorldAxis(Axis::Up, degrees);
}

void ModelViewerController::HandleOrbit()
{
    const auto pointer = Input::Pointer();
    // A second finger ends the orbit, since its movement belongs to pinch, twist or pan.
    if (!pointer || !pointer->IsPressed() || Input::PressedTouches().size() > 1
        || pointer->delta.lengthSquared() <= LeastMovementSquared)
        return;
    const QVector2D degrees = pointer->delta * 0.1F * rotationSpeed;
    // Sideways drags turn about the world's up axis, not the pivot's own, which may be pitched by
    // now and would tilt the horizon.
    cameraPivot->RotateAboutWorldAxis(Axis::Up, degrees.x());
    cameraPivot->Rotate(Engine::Euler(-degrees.y(), 0, 0));
    if (Clock::FrameCount() % 5 == 0)
        Log::Info("[ModelViewer] Rotating: {0}", pointer->delta);
}

// A tap is a press and a release close together. `pickStartPos` holds the press while it may still
// become one, and is empty once a second finger, a cancel or the release has ended it.
void ModelViewerController::HandlePicking()
{
    const auto pointer = Input::Pointer();
    if (!pointer || !hierarchyPanel)
        return;
    if (pointer->phase == Phase::Began)
        pickStartPos = pointer->position;
    // A finger that rests while another one pinches is no tap.
    if (Input::Touches().size() > 1 || pointer->phase == Phase::Canceled)
        pickStartPos.reset();
    if (pointer->phase != Phase::Ended)
        return;

    const auto start = std::exchange(pickStartPos, {});
    if (!start || start->distanceToPoint(pointer->position) > pickMaxDragDistance)
        return;
    const auto hit = Engine::Physics::Raycast(modelCamera->ScreenPointToRay(pointer->position));
    HandleTap(hit ? hit->transform.Get() : nullptr, pointer->time);
}

// A hit selects its row, and a second hit on the same transform within `doubleTapTime` focuses on
// it. Null means that the tap met nothing.
void ModelViewerController::HandleTap(Transform* hit, double time)
{
    // Emptied before anything else, so a miss breaks a pair of taps, and a third quick tap starts
    // a new pair instead of focusing again.
    const Transform* previous = std::exchange(lastTapHit, nullptr);
    if (!hit)
        return hierarchyPanel->Deselect();

    if (hit == previous && time - lastTapTime <= doubleTapTime) {
        // The first tap may have deselected a row that was already selected, so this one must
        // select without toggling.
        hierarchyPanel->ForceSelectByTransform(hit);
        return FocusOnTransform(hit);
    }
    hierarchyPanel->SelectByTransform(hit);
    lastTapHit = hit;
    lastTapTime = time;
}

void ModelViewerController::FocusOnTransform(Transform* target)
{
    if (!target)
        return;
    // Starts as a point at the target, so a node without any renderer can still be focused, from
    // `focusDistance`.
    Bounds bounds{target->Position(), {}};
    if (const auto* own = target->GetComponent<Engine::Renderer>())
        bounds = own->WorldBounds();
    else if (const auto below = Engine::RendererBoundsOf(*target))
        bounds.Encapsulate(*below);
    // Extents of (3, 4, 0) have a length of 5 and ask for a distance of 10, unless `focusDistance`
    // is greater.
    FocusOnPosition(bounds.center, std::max(focusDistance, 2 * bounds.extents.length()));
}

void ModelViewerController::FocusOnPosition(const QVector3D& worldPosition, float distance)
{
    // Also stops a turn that an earlier `ZoomToAnchor` may have left running.
    Engine::Tween::KillAll(cameraPivot.Get());
    Engine::TransformTween::Position(cameraPivot, worldPosition, MoveSeconds).SetEase(MoveEase);
    // Goes through `SetDistance`, so that `currentDistance` and the camera agree at each step and
    // a zoom can carry on from there.
    Engine::Tween::To(
        this, "distance", [this] { return currentDistance; }, [this](float value) { SetDistance(value); }, distance,
        MoveSeconds)
        .SetEase(MoveEase);
}

void ModelViewerController::ZoomToAnchor(const QString& anchorId)
{
    const auto entry = std::ranges::find(spawnedAnchors, anchorId, [](const auto& anchor) { return anchor.first; });
    // The entry may outlive its object, so the reference is tested as well.
    if (entry == spawnedAnchors.end() || !entry->second)
        return Log::Warning("[ModelViewer] Could not find spawned object for anchor: {0}", anchorId);

    Log::Info("[ModelViewer] Zooming to anchor: {0}", anchorId);
    const Transform& anchor = *entry->second;
    FocusOnPosition(anchor.Position(), zoomDistance);
    // Must start after `FocusOnPosition`, which kills the pivot's tweens. The half turn puts the
    // camera, which sits at negative Z of the pivot, on the anchor's positive Z side.
    Engine::TransformTween::Rotation(cameraPivot, anchor.Rotation() * Engine::Euler(0, 180, 0), MoveSeconds)
        .SetEase(MoveEase);
}

void ModelViewerController::ResetView()
{
    // The moves run on two targets, the pivot and this controller. Both must stop first, or their
    // next step would overwrite the restored view.
    Engine::Tween::KillAll(cameraPivot.Get());
    Engine::Tween::KillAll(this);
    cameraPivot->SetPositionAndRotation(originalView.pivotPosition, originalView.pivotRotation);
    SetDistance(originalView.distance);
}

// Takes the distance as it is; `HandleZoom` applies the zoom limits before it calls this.
void ModelViewerController::SetDistance(float distance)
{
    currentDistance = distance;
    modelCamera->GetTransform()->SetLocalPosition({0, 0, -distance});
}

} // namespace Tillora
