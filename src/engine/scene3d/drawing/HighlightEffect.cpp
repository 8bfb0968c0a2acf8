/*
 * Turns a highlight's style into a material and decides which renderers are drawn with it. Setters
 * and enabling lead to Refresh, which enters the effect on its transform and has the renderers
 * there looked at anew; MaterialOver then finds it by climbing from a renderer. The material is
 * built when first asked for and dropped when the style changes. A coroutine moves the optional
 * ring for as long as it is wanted.
 */
#include "engine/scene3d/drawing/HighlightEffect.h"

#include "engine/runtime/Clock.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/drawing/Stage.h"
#include "engine/scene3d/physics/Physics.h"

#include <QScopeGuard>

namespace Engine {
namespace {

QVector4D Faded(const QColor& color, float strength)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF() * std::clamp(strength, 0.0F, 1.0F)};
}

MaterialValues ValuesOf(const HighlightStyle& style)
{
    // The default width of 0.45 gives 3.3 pixels. The glow is measured from the shape too, so the
    // outline's width is added to its own: 3.3 + 16 * 0.4 = 9.7.
    const float outlinePixels = style.outline > 0 ? 1.5F + 4 * style.outlineWidth : 0;
    return {
        {"outlineColor", Faded(style.outlineColor, style.outline)},
        {"outlinePixels", outlinePixels},
        {"glowColor", Faded(style.glowColor, style.glowWidth > 0 ? style.glow : 0)},
        {"glowPixels", outlinePixels + 16 * style.glowWidth},
        {"rimColor", Faded(style.innerGlowColor, style.innerGlow)},
        {"fillColor",
         style.overlay > 0 ? Faded(style.overlayColor, style.overlay) : Faded(style.outlineColor, style.seeThrough)}};
}

MaterialPtr MaterialOf(const HighlightStyle& style)
{
    // Registered once, on first use. Its properties come from ValuesOf as well, because
    // Material::Set ignores a name or type that the shader does not declare.
    static const Shader* const shader =
        Shader::Register({.name = "Highlight",
                          .properties = ValuesOf({}),
                          .transparent = true,
                          .passes = QUrl("qrc:/qt/qml/Tillora/Scene3D/HighlightBatch.qml")});
    auto material = std::make_shared<Material>(shader);
    for (const auto& [property, value] : ValuesOf(style))
        material->Set(property, value);
    return material;
}

QVector3D PlaceOf(const HighlightTarget& target, const QVector3D& position)
{
    if (!target.alignToGround)
        return position;
    // Starts a little above the position, so that ground at just that height is still met. The
    // ring then lies 0.01 above the hit, out of the ground's plane; with no hit it stays at the
    // position.
    const auto ground =
        Physics::Raycast({position + Axis::Up * 0.1F, -Axis::Up}, target.groundMaxDistance, target.groundLayerMask);
    return ground ? ground->point + Axis::Up * 0.01F : position;
}

} // namespace

HighlightStyle& HighlightStyle::Colored(const QColor& color)
{
    outlineColor = glowColor = innerGlowColor = overlayColor = color;
    return *this;
}

// With the defaults, 0.25 of 0.5 seconds gives 2.75, halfway from 4 to 1.5. A duration of 0 gives
// the end scale at once.
float HighlightTarget::ScaleAfter(float seconds) const
{
    return std::lerp(initialScale, endScale,
                     transitionDuration > 0 ? std::clamp(seconds / transitionDuration, 0.0F, 1.0F) : 1);
}

void HighlightEffect::SetHighlighted(bool value)
{
    if (value == highlighted)
        return;
    // The new state is in place before the event, so a listener that sets it again is heeded:
    // Refresh reads the field, not the argument.
    Set(highlighted, value);
    (value ? OnObjectHighlightStart : OnObjectHighlightEnd).Raise(GetTransform());
    Refresh();
}

void HighlightEffect::SetStyle(const HighlightStyle& value)
{
    style = value;
    material.reset();
    Refresh();
}

void HighlightEffect::SetFilter(Filter value)
{
    filter = std::move(value);
    Refresh();
}

void HighlightEffect::Refresh()
{
    auto* owner = GetTransform();
    const bool shows = highlighted && IsActiveAndEnabled();
    // A transform has room for one effect, and the latest to show takes it. One that goes off must
    // not clear the entry of another.
    if (!owner || (!shows && owner->highlight != this))
        return;
    owner->highlight = shows ? this : nullptr;
    Stage::RelookAll(*owner);

    if (!shows)
        targetRoutine.Stop();
    else if (!targetRoutine && target.enabled)
        targetRoutine = StartRoutine(ShowTarget());
}

Routine HighlightEffect::ShowTarget()
{
    // Not below the object, whose bounds and highlight it is no part of.
    const Ref ring = Node::Root()->CreateChild<Transform>("HighlightTarget");
    // Runs when the loop ends and also when the suspended coroutine is destroyed. The ring may
    // already be gone by then.
    const auto cleanUp = qScopeGuard([&ring] {
        if (ring)
            ring->Destroy();
    });
    ring->SetLayer(GetTransform()->Layer());
    ring->AddComponent<MeshRenderer>(Primitive::MeshOf(Primitive::Shape::Ring),
                                     std::vector{Material::Unlit(style.outlineColor)});

    for (float elapsed = 0; target.enabled && ring; elapsed += Clock::DeltaTime()) {
        // The quarter turn about x is applied first, and the growing turn about y after it.
        ring->SetLocal(PlaceOf(target, GetTransform()->Position()), target.RotationAfter(elapsed) * Euler(90, 0, 0),
                       QVector3D(1, 1, 1) * target.ScaleAfter(elapsed));
        co_await NextFrame();
    }
}

// An effect whose filter refuses the renderer does not end the climb, so one further up may still
// apply. The effect owns the material, and SetStyle lets go of it.
const Material* HighlightEffect::MaterialOver(const Renderer& renderer)
{
    for (const auto* above = renderer.GetTransform(); above; above = above->ParentTransform()) {
        const auto* effect = above->highlight;
        if (!effect || (effect->filter && !effect->filter(renderer)))
            continue;
        if (!effect->material)
            effect->material = MaterialOf(effect->style);
        return effect->material.get();
    }
    return nullptr;
}

// Sets the fields directly: the copy has no transform yet, and no start event is raised. Its
// OnEnable does the refresh.
Component* HighlightEffect::Copy() const
{
    auto* copy = new HighlightEffect;
    copy->highlighted = highlighted;
    copy->style = style;
    copy->target = target;
    return copy;
}

} // namespace Engine
