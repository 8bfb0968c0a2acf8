#pragma once

#include "features/sensors/graphs/SensorDetailPanel.h"

namespace Tillora::Testing {

/// Opens a sensor panel on the demo devices. The panel asks the backend for their readings, as for any device's.
class SensorGraphTestController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::SensorDetailPanel* sensorDetailPanel MEMBER sensorDetailPanel)
    Q_PROPERTY(int deviceIndex MEMBER deviceIndex NOTIFY changed)
    /// The number of a `FilterType`.
    Q_PROPERTY(int filterType MEMBER filterType WRITE SetFilterType NOTIFY changed)
    Q_PROPERTY(bool autoOpen MEMBER autoOpen)

public:
    Q_INVOKABLE void OpenGraph();
    Q_INVOKABLE void OpenNext() { OpenNeighbour(1); }
    Q_INVOKABLE void OpenPrevious() { OpenNeighbour(-1); }
    void ApplyFilter();
    /// For a backend that does not know the demo devices.
    Q_INVOKABLE void DrawSyntheticSeries();

protected:
    void OnStart() override;

private:
    void SetFilterType(int type);
    void OpenNeighbour(int step);
    SharedDevice ChosenDevice();

    Ref<SensorDetailPanel> sensorDetailPanel;
    int deviceIndex = 0;
    int filterType = int(FilterType::Week);
    bool autoOpen = true;
    DeviceList dummyDevices;
    int lastFilter = filterType;
};

} // namespace Tillora::Testing
