/*
 * Shows a warning area for an object while its highlight effect is on, and enrols the object as a
 * hazard zone while enabled. The start of a highlight builds or wakes a pivot node that holds a
 * scaled clone of the template for the area's shape. Each frame the pivot then follows the object,
 * the ground and the effect's own animation, until the end of the highlight hides it. Area data
 * that arrives during a highlight makes the pivot be built anew.
 */
#include "features/ar/hazards/HLPTargetGameObjectWrapper.h"

#include "core/AppGlobals.h"
#include "engine/scene3d/physics/Physics.h"
#include "features/ar/hazards/HazardManager.h"
#include "features/ar/session/ARCamera.h"

namespace Tillora {
namespace {

constexpr float Centimetres = 100;

// May return null, which both callers test before they register or unregister.
HazardManager* Manager()
{
    return AppGlobals::Instance ? AppGlobals::Instance->HazardManager.Get() : nullptr;
}

QString Shown(std::optional<float> size)
{
    return size ? QString::number(*size) : QString();
}

} // namespace

void HLPTargetGameObjectWrapper::OnEnable()
{
    if (_effect) {
        // An outline around the area would be drawn over all that stands in it.
        _effect->SetFilter([self = Ref(this)](const Engine::Renderer& renderer) {
            // The effect keeps this filter, so the captured reference is tested before use.
            // Without a component or a pivot there is nothing to leave out, and every renderer
            // passes.
            return !self || !self->_pivotInstance || !renderer.GetNode()->IsChildOf(self->_pivotInstance);
        });
        Listen(_effect->OnObjectHighlightStart, [this](Engine::Transform*) { ShowArea(); });
        Listen(_effect->OnObjectHighlightEnd, [this](Engine::Transform*) { HideArea(); });
        // A highlight that began earlier sends no second start signal, so its state is asked for
        // once.
        if (_effect->IsHighlighted())
            ShowArea();
    }
    if (auto* manager = Manager())
        manager->RegisterZone(this);
}

void HLPTargetGameObjectWrapper::OnDisable()
{
    if (auto* manager = Manager())
        manager->UnregisterZone(this);
    Cleanup();
}

void HLPTargetGameObjectWrapper::OnUpdate()
{
    if (_effect && _pivotInstance && _pivotInstance->IsActive())
        UpdatePivot();
}

void HLPTargetGameObjectWrapper::SetWarningArea(std::optional<WarningArea> area)
{
    if (area) {
        Log::Info("[HLPTargetGO] SetWarningArea -> shape: '{0}', radius: {1}, width: {2}, height: {3}", area->shape,
                  Shown(area->radius), Shown(area->width), Shown(area->height));
    } else {
        Log::Info("[HLPTargetGO] SetWarningArea -> area is null");
    }
    _warningArea = std::move(area);
    if (!_effect || !_effect->IsHighlighted())
        return;
    Log::Info("[HLPTargetGO] Highlight active, re-evaluating prefab after area data arrived");
    // Shape and size are applied only while a pivot is built, so the old one has to go first.
    Cleanup();
    ShowArea();
}

void HLPTargetGameObjectWrapper::Cleanup()
{
    if (_pivotInstance)
        _pivotInstance->Destroy();
}

void HLPTargetGameObjectWrapper::ShowArea()
{
    const auto* prefab = GetTargetPrefab();
    if (!prefab)
        return;
    // A pivot that HideArea left is woken as it was built, with its shape and scale.
    if (!_pivotInstance) {
        _pivotInstance = GetNode()->CreateChild<Engine::Transform>("HLP_Target_Pivot");
        auto* visual = prefab->Clone(_pivotInstance);
        ApplyAreaScale(*visual);
        visual->SetActive(true);
    }
    _pivotInstance->SetActive(true);
    _highlightStartTime = Clock::Time();
    // A second start within one highlight finds the switch off already, and must not forget how it stood.
    if (disableStandardTargetFX)
        _wasStandardTargetFXEnabled |= std::exchange(_effect->target.enabled, false);
    // Placing the pivot at once keeps it from showing for a frame where it was made or last
    // hidden.
    UpdatePivot();
}

void HLPTargetGameObjectWrapper::HideArea()
{
    if (_pivotInstance)
        _pivotInstance->SetActive(false);
    // Switches the standard effect back on only if ShowArea switched it off; one that was off
    // before stays off.
    if (std::exchange(_wasStandardTargetFXEnabled, false))
        _effect->target.enabled = true;
}

Engine::Transform* HLPTargetGameObjectWrapper::GetTargetPrefab() const
{
    const QString shape = _warningArea ? _warningArea->shape : QString();
    if (!_warningArea || shape == "none") {
        Log::Info("[HLPTargetGO] GetTargetPrefab -> no prefab (area null? {0}, shape: '{1}')", !_warningArea, shape);
        return nullptr;
    }
    // A rectangle without a template of its own falls through to the unknown shape below and shows
    // nothing.
    if (shape == "rectangle" && rectangularTargetPrefab) {
        Log::Info("[HLPTargetGO] GetTargetPrefab -> using RECTANGULAR prefab");
        return rectangularTargetPrefab;
    }
    if (shape == "circle") {
        Log::Info("[HLPTargetGO] GetTargetPrefab -> using CIRCULAR prefab");
        return targetPrefab;
    }
    Log::Info("[HLPTargetGO] GetTargetPrefab -> unknown shape '{0}', no prefab", shape);
    return nullptr;
}

// Needs a warning area, which ShowArea ensures by finding a template first. As templates are one
// metre across, a size in metres is the scale itself: a radius of 150 cm gives 3 in X and Z, and
// 200 by 80 cm gives 2 and 0.8. Y keeps the template's value, and a missing size leaves the whole
// scale alone.
void HLPTargetGameObjectWrapper::ApplyAreaScale(Engine::Transform& visual) const
{
    const auto& [shape, radius, width, height] = *_warningArea;
    if (shape == "circle" && radius) {
        const float diameter = 2 * *radius / Centimetres;
        visual.SetLocalScale({diameter, visual.LocalScale().y(), diameter});
        Log::Info("[HLPTargetGO] ApplyAreaScale CIRCLE -> {0}cm = {1}m, diameter: {2}, finalScale: {3}", *radius,
                  diameter / 2, diameter, visual.LocalScale());
    } else if (shape == "rectangle" && width && height) {
        const QVector3D scale(*width / Centimetres, visual.LocalScale().y(), *height / Centimetres);
        visual.SetLocalScale(scale);
        Log::Info("[HLPTargetGO] ApplyAreaScale RECT -> w: {0}cm={1}m, h: {2}cm={3}m, finalScale: {4}", *width,
                  scale.x(), *height, scale.z(), scale);
    }
}

QVector3D HLPTargetGameObjectWrapper::GroundPosition() const
{
    using namespace Engine;
    const QVector3D position = GetTransform()->Position();
    const HighlightTarget& target = _effect->target;
    if (!target.alignToGround || !FindARCamera())
        return position;
    // The ray starts 10 cm up so that it does not begin in or under a floor level with the object.
    const auto ground =
        Physics::Raycast({position + Axis::Up * 0.1F, -Axis::Up}, target.groundMaxDistance, target.groundLayerMask);
    // One centimetre of clearance keeps the flat area from flickering against the ground. Where
    // nothing is hit, the object's own position serves.
    return ground ? ground->point + Axis::Up * 0.01F : position;
}

void HLPTargetGameObjectWrapper::UpdatePivot()
{
    // The times are subtracted as doubles and narrowed afterwards, so a long session does not
    // coarsen the animation.
    const auto elapsed = static_cast<float>(Clock::Time() - _highlightStartTime);
    const auto& target = _effect->target;
    _pivotInstance->SetPositionAndRotation(GroundPosition() + offset,
                                           syncRotation ? target.RotationAfter(elapsed) : GetTransform()->Rotation());

    const float wanted = (syncScaleAnimation ? target.ScaleAfter(elapsed) : 1) * scaleMultiplier;
    // The wanted scale is meant in world units, so the parent's scale is divided out: 1.2 under a
    // parent of 2 becomes 0.6. A locked axis aims at 1 and becomes 0.5. A parent scale of zero
    // yields 0 instead of a division by zero.
    const auto local = [wanted](bool locked, float inherited) {
        return inherited == 0 ? 0 : (locked ? 1 : wanted) / inherited;
    };
    const QVector3D inherited = GetTransform()->LossyScale();
    _pivotInstance->SetLocalScale(
        {local(lockScaleX, inherited.x()), local(lockScaleY, inherited.y()), local(lockScaleZ, inherited.z())});
}

} // namespace Tillora
