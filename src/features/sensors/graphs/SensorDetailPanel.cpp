/*
 * Loads the readings of one sensor and of those compared with it, and hands them to the chart, its
 * zoom and the legend. Choosing a tab, an attribute or a comparison changes the current choice and
 * starts `LoadTimeSeries`, which draws only if no newer load has begun. `drawn` remembers the
 * choice behind the visible curves, so that a failed load can return to it. `Open` must come
 * first: without a device nothing is loaded.
 */
#include "features/sensors/graphs/SensorDetailPanel.h"

#include "backend/requests/DeviceRequests.h"
#include "core/DataManager.h"
#include "core/Queries.h"
#include "features/sensors/graphs/SensorLegendItem.h"
#include "features/sensors/graphs/SensorSeries.h"
#include "toolkit/Feedback.h"

namespace Tillora {

namespace {

QString AttributeLabel(const DeviceAttribute& attribute)
{
    const QString symbol = attribute.Metadata ? attribute.Metadata->GetDisplaySymbol() : QString();
    return attribute.GetDisplayName() + (symbol.isEmpty() ? QString() : " (" + symbol + ")");
}

/// Null unless the answer holds a list of points.
const TimeSeries* SeriesIn(const GraphQLResult<TimeSeriesResponseData>& result)
{
    if (!result.IsSuccess)
        return nullptr;
    // The result points into the answer, so it may be used only while the caller keeps `result`.
    const auto& series = result.ResponseData->TimeSeries;
    return series && series->DataPoints ? &*series : nullptr;
}

} // namespace

// Picked by position modulo six, so a seventh series has the colour of the first.
const std::array<QColor, 6> SensorDetailPanel::CompareLineColors{
    QColor::fromRgbF(0.18f, 0.64f, 0.40f), QColor::fromRgbF(0.20f, 0.55f, 0.87f), QColor::fromRgbF(0.91f, 0.60f, 0.15f),
    QColor::fromRgbF(0.74f, 0.24f, 0.60f), QColor::fromRgbF(0.90f, 0.30f, 0.30f), QColor::fromRgbF(0.10f, 0.75f, 0.75f),
};

void SensorDetailPanel::OnEnable()
{
    Listen(filterTabContainer->OnFilterSelected, [this](FilterType filter) {
        currentFilter = filter;
        LoadTimeSeries();
    });
    // The pickers are filled as they open, so they show the choice of that moment.
    Listen(sensorAttributeListViewManager->OnListViewOpened,
           [this] { sensorAttributeListViewManager->Initialize(sensorReadingAttributes, currentAttribute); });
    Listen(sensorAttributeListViewManager->OnDataSelected, &SensorDetailPanel::HandleAttributeSelected);
    Listen(sensorCompareListViewManager->OnListViewOpened, [this] {
        sensorCompareListViewManager->Initialize(allSameTypeDevices, comparedDevices, Data().DevicesLoad);
    });
    Listen(sensorCompareListViewManager->OnMultipleDataSelected, &SensorDetailPanel::HandleComparisonChanged);
}

void SensorDetailPanel::Open(const SharedDevice& device)
{
    // A `Close` still waiting for its turn would otherwise hide the panel just opened.
    closing.Stop();
    currentDevice = device;
    comparedDevices.clear();
    // Without this, a failed first load would return to the choice made for the previous sensor.
    drawn.reset();
    readings.Begin();
    sensorReadingAttributes.clear();
    std::ranges::copy_if(device->Attributes, std::back_inserter(sensorReadingAttributes),
                         &DeviceAttribute::IsSensorReading);
    allSameTypeDevices = Queries::Where(
        Data().Devices, [&](const DeviceData& other) { return other.Id != device->Id && other.Type == device->Type; });

    Set(sensorNameText, device->DisplayName());
    // Needs `currentDevice`, which supplies the heading when there is no primary attribute.
    SetAttribute(device->PrimarySensorAttribute());
    // Sensors that could not be loaded may have been of its type: the picker tells that they are missing.
    Set(canCompare, !allSameTypeDevices.empty() || Data().DevicesLoad.Failed());
    Set(canChooseAttribute, sensorReadingAttributes.size() > 1);

    SetNodeActive(true);
    PopulateGraph({}); // a failed load must not leave the previous sensor's curve under this one's name
    // Starts the load, so it comes after the device, attribute and comparison are set.
    SetFilter(FilterType::Week);
}

void SensorDetailPanel::SetFilter(FilterType filter)
{
    currentFilter = filter;
    // The tab is moved silently because the load is started here; a notification would start it
    // twice.
    filterTabContainer->SetFilterWithoutNotify(filter);
    LoadTimeSeries();
}

void SensorDetailPanel::Close()
{
    // Hiding is put off, and the handle kept so that `Open` can still call it off.
    closing = After(0, [this] { SetNodeActive(false); });
}

void SensorDetailPanel::HandleAttributeSelected(const std::optional<DeviceAttribute>& attribute)
{
    // Choosing the attribute already shown, matched by name, loads nothing.
    if (!attribute || (currentAttribute && attribute->Name == currentAttribute->Name))
        return;
    SetAttribute(attribute);
    LoadTimeSeries();
}

void SensorDetailPanel::SetAttribute(const std::optional<DeviceAttribute>& attribute)
{
    currentAttribute = attribute;
    Set(sensorTypeText, attribute ? AttributeLabel(*attribute) : currentDevice->MeasurementCategory());
}

void SensorDetailPanel::SetCompared(const DeviceList& devices)
{
    if (devices == comparedDevices)
        return;
    comparedDevices = devices;
    sensorCompareListViewManager->Initialize(allSameTypeDevices, comparedDevices, Data().DevicesLoad);
}

void SensorDetailPanel::HandleComparisonChanged(const DeviceList& devices)
{
    comparedDevices = devices;
    // The picker is not filled again, since the choice came from it.
    LoadTimeSeries();
}

/// The chosen attribute where the device has it, so that like is compared with like.
QString SensorDetailPanel::AttributeToRequest(const DeviceData& device) const
{
    // Falls back from the chosen attribute to the device's primary one, then to its first, and
    // with no attributes at all to its type. A compared sensor that lacks the chosen attribute is
    // thus still asked for something.
    if (currentAttribute && std::ranges::count(device.Attributes, currentAttribute->Name, &DeviceAttribute::Name))
        return currentAttribute->Name;
    if (const auto primary = device.PrimarySensorAttribute())
        return primary->Name;
    return device.Attributes.empty() ? device.Type : device.Attributes.front().Name;
}

Async<> SensorDetailPanel::LoadTimeSeries()
{
    if (!currentDevice)
        co_return;
    // If load 4 begins while load 3 waits for an answer, load 3 finds the counter at 4 and stops.
    const int load = ++loads;
    // Copied because the members can change while a request is awaited, and `drawn` must record
    // what was asked for.
    const Choice asked{currentFilter, currentAttribute, comparedDevices};
    const TimeSeriesFilter filter = SensorSeries::BuildTimeSeriesFilter(currentFilter);
    DeviceList devices = comparedDevices;
    // The sensor itself goes to position 0, which the loop relies on to tell it from the compared
    // ones.
    devices.insert(devices.begin(), currentDevice);

    ShowLoading();
    std::vector<SensorGraphData> allSeries;
    DeviceList drawnComparison;
    QStringList failures;
    for (std::size_t position = 0; position < devices.size(); ++position) {
        const DeviceData& device = *devices[position];
        const QString attribute = AttributeToRequest(device);
        const auto result = co_await DeviceRequests::GetTimeSeries(device.Id, attribute, filter);
        Log::Info("[Devices] TimeSeries answered for {0} by {1}", attribute, filter.aggregationPeriod.value_or(""));
        // Checked straight after each wait, before an outdated answer can change the chart, the
        // overlay or the notices.
        if (load != loads)
            co_return; // the overlay is the newer load's now

        if (const TimeSeries* series = SeriesIn(result)) {
            Log::Info("[Devices] TimeSeries received {0} data points for {1}", series->DataPoints->size(), attribute);
            // The colour follows the position in the request, not the number of curves so far: if
            // the sensor at position 1 fails, the one at 2 keeps its colour.
            allSeries.push_back(ToGraphData(device, *series, position));
            if (position > 0)
                drawnComparison.push_back(devices[position]);
            continue;
        }
        const QString reason = result.IsSuccess ? "The server sent no readings." : result.ErrorMessage;
        Log::Warning("[Devices] Failed to load timeseries for {0}/{1}: {2}", device.Id, attribute, reason);
        // A compared sensor that fails is noted and left out. The sensor's own failure ends the
        // load, and as it is asked first, no other request has been made by then.
        if (position > 0) {
            failures << device.DisplayName() + ": " + reason;
            continue;
        }
        NotifyNegative("Failed to load sensor data", reason);
        HideLoading();
        if (!IsDestroyed())
            ReturnToDrawn();
        co_return;
    }
    HideLoading();
    if (IsDestroyed())
        co_return;
    if (!failures.isEmpty())
        NotifyNegative("Failed to load sensor data", failures.join('\n'));
    // Drops the sensors that failed, so that the picker agrees with the curves.
    SetCompared(drawnComparison);
    drawn = Choice{asked.filter, asked.attribute, drawnComparison};
    // There is at least one series here, because the loop returns when the sensor's own fails.
    readings.Succeed(allSeries.front().SensorValues.empty());
    PopulateGraph(allSeries);
}

void SensorDetailPanel::ReturnToDrawn()
{
    // Nothing has been drawn since `Open`, so there is no choice to go back to, and the chart
    // tells the failure instead.
    if (!drawn) {
        readings.Fail("The readings could not be loaded.");
        filterTabContainer->AllowRetry();
        return;
    }
    // Set directly and not through `SetFilter`, which would start another load; if that failed
    // too, the two would go on calling each other.
    currentFilter = drawn->filter;
    filterTabContainer->SetFilterWithoutNotify(drawn->filter);
    SetAttribute(drawn->attribute);
    SetCompared(drawn->compared);
}

SensorGraphData SensorDetailPanel::ToGraphData(const DeviceData& device, const TimeSeries& series, std::size_t position)
{
    SensorGraphData data{
        .SensorId = device.Id,
        .CategoryName = device.DisplayName(),
        .LineColor = CompareLineColors[position % CompareLineColors.size()],
    };
    const TimeSeries reduced = SensorSeries::AggregateTimeSeries(series);
    // `SeriesIn` has already turned away answers without a list of points; `value()` throws where
    // there is none.
    for (const TimeSeriesDataPoint& point : reduced.DataPoints.value()) {
        const SensorSeries::Stamp stamp = SensorSeries::ParseTimestamp(point.Timestamp);
        // The three lists grow together, so one index stands for the same reading in each.
        data.TimeIndexes.push_back(stamp.seconds);
        data.TimeOffsets.push_back(stamp.offset);
        data.SensorValues.push_back(point.Value);
    }
    return data;
}

void SensorDetailPanel::PopulateGraph(const std::vector<SensorGraphData>& allSeries)
{
    std::vector<LineChart::Curve> curves;
    for (const SensorGraphData& series : allSeries) {
        // Compared curves are named by id, so two sensors with the same display name stay
        // distinct; the legend shows the display name.
        curves.push_back({curves.empty() ? "Player 1" : "Compare_" + series.SensorId, series.LineColor});
        SensorSeries::AddSmoothedCurvePoints(curves.back(), series.SensorValues);
    }
    static const SensorGraphData none;
    // With no series an empty one stands in, so `PopulateGraph({})` clears the curves and the
    // legend and gives the zoom a count of 0, which it turns into a range of 1.
    const SensorGraphData& main = allSeries.empty() ? none : allSeries.front();
    graphChart->SetCurves(std::move(curves), SensorSeries::ApplyAxisLabels(main, currentFilter));
    // The zoom range follows the sensor's own points alone, even if a compared curve has more.
    pinchZoom->OnGraphDataChanged(int(main.TimeIndexes.size()));
    UpdateLegend(allSeries);
}

void SensorDetailPanel::UpdateLegend(const std::vector<SensorGraphData>& allSeries)
{
    // Cleared before the check, so that going back to a single curve also removes the old entries.
    legendContent.Clear();
    if (allSeries.size() < 2)
        return;
    for (const SensorGraphData& series : allSeries)
        legendContent.Add<SensorLegendItem>()->Setup(series.CategoryName, series.LineColor);
}

} // namespace Tillora
