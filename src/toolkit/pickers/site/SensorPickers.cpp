/*
 * Builds rows that show a name and, as detail, a current value: the attribute's own, or the first
 * one of a sensor.
 */
#include "toolkit/pickers/site/SensorPickers.h"

namespace Tillora {
namespace {

QString ValueText(const DeviceAttribute& attribute)
{
    // No value gives an empty detail instead of a unit standing alone.
    if (attribute.Value.IsNull())
        return {};
    // A value of 5 with the symbol % reads "5%"; without metadata the value stands alone.
    return Format("{0}{1}", attribute.Value.ToString(),
                  attribute.Metadata ? attribute.Metadata->GetDisplaySymbol() : QString());
}

QString ReadingText(const DeviceData& sensor)
{
    // Calling front() on an empty list is undefined.
    if (sensor.Attributes.empty())
        return {};
    const auto& first = sensor.Attributes.front();
    return Format("{0} {1}", first.Value.ToString(), first.Metadata ? first.Metadata->UnitSymbol : QString());
}

} // namespace

void SensorAttributeListViewManager::OnWake()
{
    Set(selectionMode, Single);
    // A click on the selected row then does nothing, as HandleItemClicked has no branch left for
    // it.
    allowDeselectInSingleMode = false;
}

std::shared_ptr<SensorAttributeListViewItem>
SensorAttributeListViewManager::CreateItem(const DeviceAttribute& attribute) const
{
    ListViewEntry entry{.title = "Attr_" + attribute.Name, .icon = defaultIcon, .text = attribute.GetDisplayName()};
    entry.detail = ValueText(attribute);
    return std::make_shared<SensorAttributeListViewItem>(attribute, std::move(entry));
}

std::shared_ptr<SensorCompareListViewItem> SensorCompareListViewManager::CreateItem(const SharedDevice& sensor) const
{
    ListViewEntry entry{.title = "Sensor_" + sensor->Id, .icon = defaultIcon, .text = sensor->Name};
    entry.detail = ReadingText(*sensor);
    return std::make_shared<SensorCompareListViewItem>(sensor, std::move(entry));
}

} // namespace Tillora
