#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

enum class ProcedureItemRole { step, info, warning };
BOOST_DESCRIBE_ENUM(ProcedureItemRole, step, info, warning)

enum class ProcedurePlanType { maintenance };
BOOST_DESCRIBE_ENUM(ProcedurePlanType, maintenance)

enum class ProcedureDifficulty { low, medium, high };
BOOST_DESCRIBE_ENUM(ProcedureDifficulty, low, medium, high)

enum class ProcedureStatus { draft, in_review, completed };
BOOST_DESCRIBE_ENUM(ProcedureStatus, draft, in_review, completed)

enum class AnimationType { Rotate, Translate, Scale, Pulse, Highlight, Shake, Bounce };
BOOST_DESCRIBE_ENUM(AnimationType, Rotate, Translate, Scale, Pulse, Highlight, Shake, Bounce)

enum class AnimationAxis { X, Y, Z };
BOOST_DESCRIBE_ENUM(AnimationAxis, X, Y, Z)

enum class AnimationLoopMode { None, Loop, Yoyo };
BOOST_DESCRIBE_ENUM(AnimationLoopMode, None, Loop, Yoyo)

enum class AnimationEasing { Linear, EaseIn, EaseOut, EaseInOut, Bounce, Elastic, Back };
BOOST_DESCRIBE_ENUM(AnimationEasing, Linear, EaseIn, EaseOut, EaseInOut, Bounce, Elastic, Back)

/// A kind that a newer editor wrote, and this app does not know, reads as a value outside its enumeration, with a
/// warning: the item keeps its place and its texts, and that animation adds nothing.
void ReadJson(const Engine::Json::Reader& reader, AnimationType& type);
void ReadJson(const Engine::Json::Reader& reader, AnimationAxis& axis);
void ReadJson(const Engine::Json::Reader& reader, AnimationLoopMode& loop);

/// Also knows the web editor's names for the curves. Anything unknown is `EaseInOut`.
void ReadJson(const Engine::Json::Reader& reader, AnimationEasing& easing);
void WriteJson(Engine::Json::Writer writer, AnimationEasing easing);

struct ISceneObjectMetadata {
    virtual ~ISceneObjectMetadata() = default;
};

/// The metadata of any schema that the app does not interpret.
struct DefaultMetadata : ISceneObjectMetadata {};

struct EstimatedTime {
    QString value;
    QString unit;
};
BOOST_DESCRIBE_STRUCT(EstimatedTime, (), (value, unit))

/// One item of protective equipment.
struct PPE {
    QString label;
    QString value;
    QString description;
    bool required = false;
};
BOOST_DESCRIBE_STRUCT(PPE, (), (label, value, description, required))

struct ProcedurePlanMetadata : ISceneObjectMetadata {
    QString title;
    QString planType;
    QString description;
    std::optional<EstimatedTime> estimatedTime;
    QString difficulty;
    QString status;
    std::vector<PPE> ppe;
};
BOOST_DESCRIBE_STRUCT(ProcedurePlanMetadata, (), (title, planType, description, estimatedTime, difficulty, status, ppe))

struct AnimationConfig {
    AnimationType type = AnimationType::Rotate;
    float duration = 1;
    float delay = 0;
    AnimationEasing easing = AnimationEasing::EaseInOut;
    AnimationLoopMode loop = AnimationLoopMode::None;
    int repeatCount = 0;
    std::optional<AnimationAxis> axis;
    float angle = 0;
    float distance = 0;
    float scaleFactor = 1.2f;
    float intensity = 1;
    QString color;
    float height = 0;
};
BOOST_DESCRIBE_STRUCT(AnimationConfig, (),
                      (type, duration, delay, easing, loop, repeatCount, axis, angle, distance, scaleFactor, intensity,
                       color, height))

struct StepAnimation {
    std::optional<AnimationConfig> config;
};
BOOST_DESCRIBE_STRUCT(StepAnimation, (), (config))

/// Which sizes are set depends on the shape.
struct WarningArea {
    QString shape;
    std::optional<float> radius;
    std::optional<float> width;
    std::optional<float> height;
};
BOOST_DESCRIBE_STRUCT(WarningArea, (), (shape, radius, width, height))

struct ProcedurePlanItemMetadata : ISceneObjectMetadata {
    QString title;
    QString role; ///< The name of a ProcedureItemRole.
    QString description;
    QString nodeID;
    std::optional<StepAnimation> Animation;
    std::optional<WarningArea> area;
};
BOOST_DESCRIBE_STRUCT(ProcedurePlanItemMetadata, (), (title, role, description, nodeID, Animation, area))

} // namespace Tillora
