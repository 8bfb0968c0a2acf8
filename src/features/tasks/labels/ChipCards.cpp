#include "features/tasks/labels/ChipCards.h"

#include "core/EventBus.h"
#include "core/text/ColorUtils.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {
namespace {

/// Above the usual range, so that the text stands out from a background of its own hue.
constexpr float ForegroundBrightness = 2;

} // namespace

void LabelsCardLogic::Setup(const LabelData& label)
{
    labelId = label.Id;
    Set(nameText, label.Name);
    Set(image, "label");
    Set(foreground, ColorUtils::HexToVisibleColor(label.HexColor, ForegroundBrightness));
    Set(background, ColorUtils::HexToColor(label.HexColor));
}

void LabelsCardLogic::LabelCardHold()
{
    Log::Info("im holding the card");
    Bus().TaskEvents.OnTaskLabelCardHold.Raise(this, labelId);
}

void PriorityCardLogic::Setup(const PriorityLevelData1& level)
{
    Set(nameText, level.Name);
    Set(image, level.PrioritySprite);
    Set(foreground, ColorUtils::EnhanceVisibility(level.PriorityColor, ForegroundBrightness));
    Set(background, level.PriorityColor);
}

} // namespace Tillora
