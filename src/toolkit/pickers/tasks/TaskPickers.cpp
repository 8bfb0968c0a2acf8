/*
 * Builds the rows for a task's status, labels and priority. Status rows take the picker's default
 * icon, and priority rows bring their own. Labels and the multiple priority picker also colour the
 * background, from the same source colour as the text.
 */
#include "toolkit/pickers/tasks/TaskPickers.h"

#include "core/text/ColorUtils.h"

namespace Tillora {
namespace {

// Used for text and icons; the lower value below is for the background, and the gap keeps the two
// apart.
constexpr float ForegroundBrightness = 2;
constexpr float BackgroundBrightness = 0.6f;

} // namespace

std::shared_ptr<StatusListViewItem> StatusListViewManager::CreateItem(const TaskStatusData& status) const
{
    return std::make_shared<StatusListViewItem>(
        status, ListViewEntry{.title = "Status_" + status.Name, .icon = defaultIcon, .text = status.Name});
}

std::shared_ptr<LabelsListViewItem> LabelsListViewManager::CreateItem(const LabelData& label) const
{
    ListViewEntry entry{.title = "Label_" + label.Name, .icon = defaultIcon, .text = label.Name};
    entry.iconColor = entry.textColor = ColorUtils::HexToVisibleColor(label.HexColor, ForegroundBrightness);
    // The label's colour goes in unadjusted here; only the text and icon are adapted to stay
    // visible.
    entry.background = ColorUtils::HexToColor(label.HexColor);
    return std::make_shared<LabelsListViewItem>(label, std::move(entry));
}

std::shared_ptr<PriorityListViewItem> PriorityListViewManager::CreateItem(const PriorityLevel& level) const
{
    ListViewEntry entry{.title = "Status_" + level->Name, .icon = level->PrioritySprite, .text = level->Name};
    // Taken as it is, since this row sets no background and keeps the theme's.
    entry.iconColor = entry.textColor = level->PriorityColor;
    return std::make_shared<PriorityListViewItem>(level, std::move(entry));
}

std::shared_ptr<PriorityMultipleListViewItem>
PriorityMultipleListViewManager::CreateItem(const PriorityLevel& level) const
{
    ListViewEntry entry{.title = "Priority_" + level->Name, .icon = level->PrioritySprite, .text = level->Name};
    entry.iconColor = entry.textColor = ColorUtils::EnhanceVisibility(level->PriorityColor, ForegroundBrightness);
    entry.background = ColorUtils::EnhanceVisibility(level->PriorityColor, BackgroundBrightness);
    return std::make_shared<PriorityMultipleListViewItem>(level, std::move(entry));
}

bool PriorityMultipleListViewManager::DataComparer(const PriorityLevel& a, const PriorityLevel& b) const
{
    // Separate objects with one name count as the same level. If two rows were both named "High",
    // selecting either record would mark the first of them.
    return a->Name == b->Name;
}

} // namespace Tillora
