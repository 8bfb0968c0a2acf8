/*
 * Reads the animation settings of a procedure's item from JSON, and writes easings back. Type,
 * axis and loop mode share one template, which turns an unknown name into a value outside the
 * enumeration, while easings go through a table that holds two spellings of each curve.
 */
#include "records/scene/ProcedureMetadata.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"

namespace Tillora {

using namespace Engine;

namespace {

struct EasingNames {
    AnimationEasing easing;
    const char* name;
    const char* editorName;
};

// Reading accepts either name, but writing uses `name` alone: "power2.in" reads as EaseIn and is
// written back as "easeIn".
constexpr EasingNames Easings[] = {
    {AnimationEasing::Linear, "linear", "none"},         {AnimationEasing::EaseIn, "easeIn", "power2.in"},
    {AnimationEasing::EaseOut, "easeOut", "power2.out"}, {AnimationEasing::EaseInOut, "easeInOut", "power2.inOut"},
    {AnimationEasing::Bounce, "bounce", "bounce.out"},   {AnimationEasing::Elastic, "elastic", "elastic.out(1, 0.3)"},
    {AnimationEasing::Back, "back", "back.out(1.7)"},
};

/// Past every kind that this app knows.
constexpr int NewerKind = -1;

template<class Kind>
void ReadKind(const Json::Reader& reader, Kind& kind)
{
    const auto known = reader.FindEnum(Json::Enumerators<Kind>);
    if (!known)
        Log::Warning("[ProcedurePlanItemMetadata] Unknown kind '{0}' at {1}: that animation is left out.",
                     reader.String(), reader.Path());
    // These enumerations count from 0, so -1 equals none of their enumerators. Code that switches
    // on a kind must allow for it.
    kind = static_cast<Kind>(known.value_or(NewerKind));
}

} // namespace

void ReadJson(const Json::Reader& reader, AnimationType& type)
{
    ReadKind(reader, type);
}

void ReadJson(const Json::Reader& reader, AnimationAxis& axis)
{
    ReadKind(reader, axis);
}

void ReadJson(const Json::Reader& reader, AnimationLoopMode& loop)
{
    ReadKind(reader, loop);
}

void ReadJson(const Json::Reader& reader, AnimationEasing& easing)
{
    // Anything but a string, such as a number, becomes a text that matches no row, so it ends as
    // EaseInOut without a warning.
    const QString text = reader.IsString() ? reader.String() : QString();
    const auto* found = std::ranges::find_if(
        Easings, [&](const EasingNames& known) { return text == known.name || text == known.editorName; });
    easing = found == std::end(Easings) ? AnimationEasing::EaseInOut : found->easing;
}

void WriteJson(Json::Writer writer, AnimationEasing easing)
{
    const auto* found = std::ranges::find(Easings, easing, &EasingNames::easing);
    writer.String(found == std::end(Easings) ? "easeInOut" : found->name);
}

} // namespace Tillora
