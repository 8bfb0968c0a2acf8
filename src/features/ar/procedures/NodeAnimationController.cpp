/*
 * Builds tweens from a step's animation configs and plays them together on one node. `OnWake` must
 * come first, because it records the resting pose from which the builders and `StopAll` work.
 * `Play` stops the previous run, has `Build` choose a tween for each config, adds loops and delay,
 * and joins the results into `_sequence`. Stopping kills that sequence before it puts the pose
 * back.
 */
#include "features/ar/procedures/NodeAnimationController.h"

#include "core/text/ColorUtils.h"
#include "engine/scene3d/drawing/Renderer.h"

namespace Tillora {
namespace {

using Engine::LoopType;
using Engine::Sequence;
using Engine::Transform;
using Engine::Tween;

const QString Emission = QStringLiteral("_EmissionColor");

/// Under a key of its own, so that two animations of one property do not end each other.
template<class Target, class Get, class Set, class Value>
Tween Drive(const Target* target, Get get, Set set, const Value& to, double seconds)
{
    static quint64 made = 0;
    return Tween::To(target, QByteArray::number(++made), get, set, to, seconds);
}

QEasingCurve CurveOf(AnimationEasing easing)
{
    static const QMap<AnimationEasing, QEasingCurve::Type> curves{
        {AnimationEasing::EaseIn, QEasingCurve::InQuad},       {AnimationEasing::EaseOut, QEasingCurve::OutQuad},
        {AnimationEasing::EaseInOut, QEasingCurve::InOutQuad}, {AnimationEasing::Bounce, QEasingCurve::OutBounce},
        {AnimationEasing::Elastic, QEasingCurve::OutElastic},  {AnimationEasing::Back, QEasingCurve::OutBack},
    };
    // Any easing that the map does not list runs linearly.
    return curves.value(easing, QEasingCurve::Linear);
}

// `absent` applies when the config names no axis: Y for turning and moving, X for shaking. The
// comparisons become 0 or 1, so Y gives (0, 1, 0).
QVector3D AxisOf(const AnimationConfig& config, AnimationAxis absent)
{
    const AnimationAxis axis = config.axis.value_or(absent);
    return QVector3D(axis == AnimationAxis::X, axis == AnimationAxis::Y, axis == AnimationAxis::Z);
}

int LoopCount(const AnimationConfig& config)
{
    if (config.loop == AnimationLoopMode::None)
        return 1;
    // A count of 0 or less means endless repetition, but only when a loop mode is set.
    return config.repeatCount > 0 ? config.repeatCount : Tween::Forever;
}

QColor GlowOf(const AnimationConfig& config)
{
    // An empty colour gives yellow, and one that cannot be parsed gives white.
    const QColor color =
        config.color.isEmpty() ? QColor(255, 235, 4) : ColorUtils::ParseHtmlColor(config.color).value_or(Qt::white);
    // Alpha is scaled like the other channels. At intensity 2, a channel of 0.3 becomes 0.6 and
    // one of 0.8 stops at 1.
    const auto scaled = [&](float channel) { return std::clamp(channel * config.intensity, 0.0F, 1.0F); };
    return QColor::fromRgbF(scaled(color.redF()), scaled(color.greenF()), scaled(color.blueF()),
                            scaled(color.alphaF()));
}

/// From side to side and ever less, between 1 and -1. It begins and ends at 0.
float Vibration(double progress)
{
    constexpr int Vibrations = 20;
    const auto turningPoint = [](int index) {
        // The turning points are 0, 1, -0.95, 0.9 and so on down to 0.1 at index 19, then 0.
        // Indexes past the end are 0 too, because progress 1 also asks for index 21.
        return index == 0 || index >= Vibrations ? 0.0 : (index % 2 ? 1 : -1) * (1 - double(index - 1) / Vibrations);
    };
    const double place = progress * Vibrations;
    const int passed = int(place);
    // Progress 0.075 is place 1.5, halfway between 1 and -0.95, which gives 0.025.
    return float(std::lerp(turningPoint(passed), turningPoint(passed + 1), place - passed));
}

} // namespace

void NodeAnimationController::OnWake()
{
    _originPosition = GetTransform()->LocalPosition();
    _originRotation = GetTransform()->LocalRotation();
    _originScale = GetTransform()->LocalScale();
}

void NodeAnimationController::Play(const std::vector<StepAnimation>& animations)
{
    // Comes before the check for an empty list, so playing nothing still stops the old run. It
    // also puts the node at rest, where the tweens that read their start from the node have to
    // begin.
    StopAll();
    if (animations.empty())
        return;

    Sequence sequence;
    for (const auto& [config] : animations) {
        const auto tween = config ? Build(*config) : std::nullopt;
        if (!tween)
            continue;
        // A single run leaves the loops set by the builder alone, such as the way out and back in
        // `Swell`.
        if (const int loops = LoopCount(*config); loops != 1)
            tween->SetLoops(loops, config->loop == AnimationLoopMode::Yoyo ? LoopType::Yoyo : LoopType::Restart);
        // A negative delay counts as none.
        sequence.Join(tween->SetDelay(std::max(config->delay, 0.0F)));
    }
    _sequence = sequence;
}

void NodeAnimationController::StopAll()
{
    // The tweens have to end before the pose is restored, or they could move the node again.
    std::exchange(_sequence, {}).Kill();
    if (auto* node = GetTransform())
        node->SetLocal(_originPosition, _originRotation, _originScale);
}

std::optional<Tween> NodeAnimationController::Build(const AnimationConfig& config) const
{
    // A kind of a newer editor adds nothing; of a type that this app lacks, the switch finds no case.
    if (!Engine::IsEnumerator(config.loop) || (config.axis && !Engine::IsEnumerator(*config.axis)))
        return {};
    switch (config.type) {
    case AnimationType::Rotate:
        return Rotate(config);
    case AnimationType::Translate:
        return MoveBy(AxisOf(config, AnimationAxis::Y) * config.distance, config.duration)
            .SetEase(CurveOf(config.easing));
    case AnimationType::Scale:
        return Swell(config.scaleFactor, config);
    case AnimationType::Pulse:
        // Intensity 1 swells to 1.2 times the resting size; intensity 0 leaves the size as it is.
        return Swell(1 + 0.2F * config.intensity, config);
    case AnimationType::Highlight:
        return Highlight(config);
    case AnimationType::Shake:
        return Shake(config);
    case AnimationType::Bounce:
        return Bounce(config);
    }
    return {};
}

Tween NodeAnimationController::Rotate(const AnimationConfig& config) const
{
    const QVector3D rest = Engine::EulerAnglesOf(_originRotation);
    // Starts from the stored angles rather than the node's current ones, and interpolates angles
    // as numbers. From 30 degrees, a turn of 360 runs to 390, a full circle, where the two
    // orientations alone would show no difference.
    return Drive(
               GetTransform(), [rest] { return rest; },
               std::bind_front(&Transform::SetLocalEulerAngles, GetTransform()),
               rest + AxisOf(config, AnimationAxis::Y) * config.angle, config.duration)
        .SetEase(CurveOf(config.easing));
}

Tween NodeAnimationController::MoveBy(const QVector3D& offset, double seconds) const
{
    auto* node = GetTransform();
    // The goal is counted from the resting position, not from where the node is, so an offset of
    // zero means the way home.
    return Drive(node, std::bind_front(&Transform::LocalPosition, node),
                 std::bind_front(&Transform::SetLocalPosition, node), _originPosition + offset, seconds);
}

Tween NodeAnimationController::Swell(float factor, const AnimationConfig& config) const
{
    auto* node = GetTransform();
    // Each direction takes half the duration: with 2 seconds, one out and one back.
    return Drive(node, std::bind_front(&Transform::LocalScale, node), std::bind_front(&Transform::SetLocalScale, node),
                 _originScale * factor, config.duration / 2)
        .SetEase(CurveOf(config.easing))
        .SetLoops(2, LoopType::Yoyo);
}

Tween NodeAnimationController::Highlight(const AnimationConfig& config) const
{
    Sequence all;
    for (auto* renderer : GetNode()->GetComponentsInChildren<Engine::Renderer>()) {
        const auto get = [renderer] { return renderer->OwnMaterial().Get<QColor>(Emission, Qt::black); };
        const auto set = [renderer](const QColor& color) { renderer->OwnMaterial().Set(Emission, color); };
        // The glow rises in the first half and returns in the second. The config's easing has no
        // effect here. A material without an emission colour starts from black.
        all.Join(Drive(renderer, get, set, GlowOf(config), config.duration / 2).SetEase(QEasingCurve::InOutSine));
    }
    return all.SetLoops(2, LoopType::Yoyo);
}

Tween NodeAnimationController::Shake(const AnimationConfig& config) const
{
    const QVector3D strength = AxisOf(config, AnimationAxis::X) * config.intensity * 0.01F;
    const auto set = [node = GetTransform(), rest = _originPosition, strength](double progress) {
        // Each position is computed from the resting one, so the swings do not add up to a drift.
        // Intensity 1 moves the node by at most 0.01.
        node->SetLocalPosition(rest + strength * Vibration(progress));
    };
    // Linear, because `Vibration` shapes the motion itself; another curve would space the swings
    // unevenly.
    return Drive(GetTransform(), [] { return 0.0; }, set, 1.0, config.duration).SetEase(QEasingCurve::Linear);
}

Tween NodeAnimationController::Bounce(const AnimationConfig& config) const
{
    // Of 1 second, the rise takes 0.4 and the bouncing fall back to rest 0.6.
    return Sequence()
        .Append(MoveBy({0, config.height, 0}, 0.4 * config.duration).SetEase(QEasingCurve::OutQuad))
        .Append(MoveBy({}, 0.6 * config.duration).SetEase(QEasingCurve::OutBounce));
}

} // namespace Tillora
