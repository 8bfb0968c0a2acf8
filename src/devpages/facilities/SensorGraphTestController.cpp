/*
 * Steps through the demo devices on a sensor panel and passes changes of the filterType property
 * on to it. Whatever needs a device goes through ChosenDevice, which fills the list on first use
 * and forces deviceIndex into range.
 */
#include "devpages/facilities/SensorGraphTestController.h"

#include "devpages/facilities/DummySensorDataProvider.h"

namespace Tillora::Testing {

void SensorGraphTestController::OnStart()
{
    // The property may have been set before the start, which leaves the default that lastFilter
    // was built with out of date.
    lastFilter = filterType;
    if (autoOpen)
        OpenGraph();
}

void SensorGraphTestController::SetFilterType(int type)
{
    Set(filterType, type);
    After(0, [this] {
        // Several changes before the callback lead to one ApplyFilter: the first callback stores
        // the latest value, and those after it find no difference.
        if (std::exchange(lastFilter, filterType) != filterType)
            ApplyFilter();
    });
}

SharedDevice SensorGraphTestController::ChosenDevice()
{
    if (dummyDevices.empty())
        dummyDevices = DummySensorDataProvider::GetDummyDevices();
    Set(deviceIndex, std::clamp(deviceIndex, 0, int(dummyDevices.size()) - 1));
    return dummyDevices[deviceIndex];
}

void SensorGraphTestController::OpenGraph()
{
    if (!sensorDetailPanel)
        return Log::Error("[SensorGraphTest] SensorDetailPanel reference is missing.");
    const SharedDevice device = ChosenDevice();
    Log::Info("[SensorGraphTest] Opening graph for: {0} ({1})", device->Name, device->Type);
    sensorDetailPanel->Open(device);
    ApplyFilter();
}

void SensorGraphTestController::OpenNeighbour(int step)
{
    // Called for its effects: the list is filled and the index clamped before the arithmetic.
    ChosenDevice();
    const int count = int(dummyDevices.size());
    // Adding count keeps the sum from going negative: with 8 devices, stepping back from 0 gives 7
    // % 8 = 7.
    Set(deviceIndex, (deviceIndex + count + step) % count);
    OpenGraph();
}

void SensorGraphTestController::ApplyFilter()
{
    if (sensorDetailPanel)
        sensorDetailPanel->SetFilter(FilterType(filterType));
}

void SensorGraphTestController::DrawSyntheticSeries()
{
    if (!sensorDetailPanel)
        return;
    const SharedDevice device = ChosenDevice();
    // The range comes from the panel's own filter, not from filterType, and only the device's
    // first attribute is drawn.
    const TimeSeries series = DummySensorDataProvider::GetDummyTimeSeries(device->Id, device->Attributes.front().Name,
                                                                          sensorDetailPanel->CurrentFilter());
    sensorDetailPanel->PopulateGraph({SensorDetailPanel::ToGraphData(*device, series, 0)});
}

} // namespace Tillora::Testing
