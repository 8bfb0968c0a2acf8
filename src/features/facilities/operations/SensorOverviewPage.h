#pragma once

#include "features/facilities/operations/OverviewPage.h"
#include "records/devices/DeviceData.h"

namespace Tillora {

/// A device, and whether it has a place in a space yet.
class SensorOverviewCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sensorNameText MEMBER sensorNameText NOTIFY changed)
    Q_PROPERTY(QString sensorCategoryText MEMBER sensorCategoryText NOTIFY changed)
    Q_PROPERTY(QString statusText READ StatusText NOTIFY changed)
    Q_PROPERTY(bool placed MEMBER placed NOTIFY changed)

public:
    void Setup(const std::shared_ptr<DeviceData>& device);
    Q_INVOKABLE void Click() const { OnCardClicked.Raise(deviceData); }
    QString StatusText() const { return placed ? "Placed" : "Not Placed"; }

    QString sensorNameText;
    QString sensorCategoryText;
    bool placed = false;
    Event<std::shared_ptr<DeviceData>> OnCardClicked;

private:
    std::shared_ptr<DeviceData> deviceData;
};

/// Lists the open facility's devices, and takes the chosen one into AR to be placed.
class SensorOverviewPage : public Tillora::OverviewPage {
    Q_OBJECT
    QML_ELEMENT

public:
    Async<> Setup(QString facility);

private:
    void HandleSensorCardClicked(const std::shared_ptr<DeviceData>& device) const;
};

} // namespace Tillora
