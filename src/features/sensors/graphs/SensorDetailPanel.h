#pragma once

#include "engine/widgets/CardModel.h"
#include "features/sensors/chart/GraphPinchZoom.h"
#include "features/sensors/graphs/SensorFilterTabContainer.h"
#include "toolkit/feedback/LoadState.h"
#include "toolkit/pickers/site/SensorPickers.h"

namespace Tillora {

/// The history of one of a sensor's readings, alone or beside that of other sensors of its type.
class SensorDetailPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::LineChart* graphChart MEMBER graphChart)
    Q_PROPERTY(Tillora::GraphPinchZoom* pinchZoom MEMBER pinchZoom)
    Q_PROPERTY(Tillora::SensorFilterTabContainer* filterTabContainer MEMBER filterTabContainer)
    Q_PROPERTY(Tillora::SensorCompareListViewManager* sensorCompareListViewManager MEMBER sensorCompareListViewManager)
    Q_PROPERTY(Tillora::SensorAttributeListViewManager* sensorAttributeListViewManager MEMBER
                   sensorAttributeListViewManager)
    Q_PROPERTY(QString sensorNameText MEMBER sensorNameText NOTIFY changed)
    Q_PROPERTY(QString sensorTypeText MEMBER sensorTypeText NOTIFY changed)
    Q_PROPERTY(bool canCompare MEMBER canCompare NOTIFY changed)
    Q_PROPERTY(bool canChooseAttribute MEMBER canChooseAttribute NOTIFY changed)
    /// Empty unless there is more than one curve.
    Q_PROPERTY(Engine::CardModel* legendContent READ Legend CONSTANT)
    /// Of the sensor's own readings: an empty chart tells when they could not be loaded.
    Q_PROPERTY(Tillora::LoadState* readings READ Readings CONSTANT)

public:
    static const std::array<QColor, 6> CompareLineColors;

    /// Starts at the week, the first reading and no comparison.
    void Open(const SharedDevice& device);
    void SetFilter(FilterType filter);
    FilterType CurrentFilter() const { return currentFilter; }
    Q_INVOKABLE void Close();

    /// Reduced to what a chart can show. `position` chooses the colour, and is 0 for the sensor itself.
    static SensorGraphData ToGraphData(const DeviceData& device, const TimeSeries& series, std::size_t position);
    /// The first series is the sensor's own, and gives the axis its labels.
    void PopulateGraph(const std::vector<SensorGraphData>& allSeries);

    Engine::CardModel* Legend() { return &legendContent; }
    LoadState* Readings() { return &readings; }

    Ref<LineChart> graphChart;
    Ref<GraphPinchZoom> pinchZoom;
    Ref<SensorFilterTabContainer> filterTabContainer;
    Ref<SensorCompareListViewManager> sensorCompareListViewManager;
    Ref<SensorAttributeListViewManager> sensorAttributeListViewManager;

    QString sensorNameText;
    QString sensorTypeText;
    bool canCompare = false;
    bool canChooseAttribute = false;

protected:
    void OnEnable() override;

private:
    /// What a load asks for, and what the chart then shows.
    struct Choice {
        FilterType filter;
        std::optional<DeviceAttribute> attribute;
        DeviceList compared;
    };

    Async<> LoadTimeSeries();
    /// After the sensor's own readings failed: the tab, the heading and the comparison say again what the chart
    /// shows, so that the same choice can be made again; with nothing drawn, the chart tells the failure.
    void ReturnToDrawn();
    void SetAttribute(const std::optional<DeviceAttribute>& attribute);
    /// Shows the comparison in its picker too.
    void SetCompared(const DeviceList& devices);
    QString AttributeToRequest(const DeviceData& device) const;
    void HandleAttributeSelected(const std::optional<DeviceAttribute>& attribute);
    void HandleComparisonChanged(const DeviceList& devices);
    void UpdateLegend(const std::vector<SensorGraphData>& allSeries);

    SharedDevice currentDevice;
    std::optional<DeviceAttribute> currentAttribute;
    FilterType currentFilter = FilterType::Week;
    DeviceList comparedDevices;
    DeviceList allSameTypeDevices;
    std::vector<DeviceAttribute> sensorReadingAttributes;

    /// What the chart shows; none while it is empty since `Open`.
    std::optional<Choice> drawn;

    Engine::CardModel legendContent{this};
    LoadState readings{this};
    RoutineHandle closing;
    /// Counts the loads, of which only the latest is drawn.
    int loads = 0;
};

} // namespace Tillora
