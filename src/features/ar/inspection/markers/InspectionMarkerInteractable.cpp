/*
 * Gives a marker a box that taps can hit and a highlight that follows its selection. OnWake and
 * Initialize run the same two setup steps, which can be repeated because each keeps what it finds
 * on the node. Selecting and deselecting change the flag, then the highlight, then raise an event
 * that all markers share, so a listener must check whose marker it is given.
 */
#include "features/ar/inspection/markers/InspectionMarkerInteractable.h"

#include "engine/scene3d/drawing/HighlightEffect.h"
#include "engine/scene3d/physics/Collider.h"
#include "placement/markers/Billboards.h"
#include "placement/markers/ExcludeFromBounds.h"

namespace Tillora {
namespace {

constexpr float FlatRendererThickness = 0.05F;
constexpr float DefaultBoxSize = 0.1F;

Engine::HighlightStyle MarkerHighlight(const QColor& color)
{
    Engine::HighlightStyle style;
    style.outline = 1;
    style.outlineWidth = 0.12F;
    style.glow = 0.35F;
    style.innerGlow = 0.15F;
    style.overlay = 0.2F;
    return style.Colored(color);
}

QString Describe(const QVector3D& vector)
{
    return Format("({:.2f}, {:.2f}, {:.2f})", vector.x(), vector.y(), vector.z());
}

} // namespace

void InspectionMarkerInteractable::OnWake()
{
    EnsureCollider();
    SetupHighlight();
}

void InspectionMarkerInteractable::OnDestroy()
{
    // The effect may have been on the node before this component, so it is left there without the
    // filter that was set here.
    if (_highlightEffect)
        _highlightEffect->SetFilter({});
}

void InspectionMarkerInteractable::Initialize(const QString& markerId, const QString& linkedTaskId)
{
    _markerId = markerId;
    _linkedTaskId = linkedTaskId;
    // A collider made by OnWake is kept, so parts added between the two calls do not enlarge the
    // box.
    EnsureCollider();
    SetupHighlight();
}

void InspectionMarkerInteractable::TakeStoredId(const QString& sceneObjectId)
{
    // Id and flag change together: HasStoredId tells a move whether MarkerId can be sent to the
    // backend as it is.
    _markerId = sceneObjectId;
    _storedId = true;
}

void InspectionMarkerInteractable::UpdateTaskData(const QString& title, const QString& description)
{
    _taskTitle = title;
    _taskDescription = description;
}

void InspectionMarkerInteractable::SetLabel(const QString& title) const
{
    if (auto* label = GetComponentInChildren<BillboardLabel>())
        label->SetText(title);
}

void InspectionMarkerInteractable::Select()
{
    // Selecting twice raises one event. The flag is set before the event, so a listener that
    // selects the marker again changes nothing.
    if (_isSelected)
        return;
    _isSelected = true;
    SetHighlighted(true);
    OnMarkerSelected.Raise(this);
}

void InspectionMarkerInteractable::Deselect()
{
    if (!_isSelected)
        return;
    _isSelected = false;
    SetHighlighted(false);
    OnMarkerDeselected.Raise(this);
}

void InspectionMarkerInteractable::ToggleSelection()
{
    _isSelected ? Deselect() : Select();
}

// Tries the sources in turn: a collider on the node itself, the colliders below it, the renderers,
// then a box of fixed size. A source whose bounds cannot be computed falls through to the next.
void InspectionMarkerInteractable::EnsureCollider() const
{
    const Engine::Transform* self = GetTransform();
    if (!self)
        return;
    if (GetComponent<Engine::Collider>()) {
        Log::Info("[InspectionMarkerInteractable] {} already has a collider", Name());
        return;
    }

    Engine::Bounds bounds;
    if (const auto colliders = self->GetComponentsInChildren<Engine::Collider>(); !colliders.empty()) {
        Log::Info("[InspectionMarkerInteractable] Found {0} child colliders, creating encapsulating box",
                  colliders.size());
        if (ExcludeFromBounds::TryGetCombinedColliderBounds(*self, bounds)) {
            const auto* box = AddBoxAround(bounds, 0);
            return Log::Info("[InspectionMarkerInteractable] Created collider from child bounds: Center={0}, Size={1}",
                             Describe(box->Center()), Describe(box->Size()));
        }
    }
    if (const auto renderers = self->GetComponentsInChildren<Engine::Renderer>(); !renderers.empty()) {
        Log::Info("[InspectionMarkerInteractable] No child colliders found, using {0} renderer bounds",
                  renderers.size());
        if (ExcludeFromBounds::TryGetCombinedRendererBounds(*self, bounds)) {
            const auto* box = AddBoxAround(bounds, FlatRendererThickness);
            return Log::Info(
                "[InspectionMarkerInteractable] Created collider from renderer bounds: Center={0}, Size={1}",
                Describe(box->Center()), Describe(box->Size()));
        }
    }
    Log::Warning("[InspectionMarkerInteractable] No colliders or renderers found, creating default 10cm box");
    GetNode()->AddComponent<Engine::BoxCollider>()->SetSize({DefaultBoxSize, DefaultBoxSize, DefaultBoxSize});
}

// The box is in the marker's own frame; a minimum keeps a flat part tappable from the side.
Engine::BoxCollider* InspectionMarkerInteractable::AddBoxAround(const Engine::Bounds& worldBounds,
                                                                float minimumSize) const
{
    const Engine::Transform* self = GetTransform();
    QVector3D size = self->InverseTransformVector(worldBounds.Size());
    // Each axis loses its sign and gets at least the minimum: with 0.05, a size of (0.4, 0, -0.3)
    // becomes (0.4, 0.05, 0.3).
    if (minimumSize > 0) {
        for (int axis = 0; axis < 3; ++axis)
            size[axis] = std::max(std::abs(size[axis]), minimumSize);
    }
    auto* box = GetNode()->AddComponent<Engine::BoxCollider>();
    box->SetCenter(self->InverseTransformPoint(worldBounds.center));
    box->SetSize(size);
    return box;
}

void InspectionMarkerInteractable::SetupHighlight()
{
    // An effect already on the node keeps its own style. highlightColor is read only when one is
    // added here, so a later change of the colour does not reach it.
    if (!_highlightEffect) {
        auto* effect = GetComponent<Engine::HighlightEffect>();
        if (!effect) {
            effect = GetNode()->AddComponent<Engine::HighlightEffect>();
            effect->SetStyle(MarkerHighlight(highlightColor));
        }
        _highlightEffect = effect;
    }
    // Parts that are left out of the bounds are left out of the highlight by the same test.
    _highlightEffect->SetFilter(
        [](const Engine::Renderer& renderer) { return !ExcludeFromBounds::ShouldExclude(&renderer); });
}

void InspectionMarkerInteractable::SetHighlighted(bool on) const
{
    if (_highlightEffect)
        _highlightEffect->SetHighlighted(on);
}

} // namespace Tillora
