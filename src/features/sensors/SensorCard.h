/*
 * Holds the texts and status colour that QML binds to, the device they belong to, and two click
 * events, one carrying a string and the other the device record. The bound properties share one
 * `changed` signal, so raising it refreshes the bindings to all of them.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/devices/DeviceData.h"

namespace Tillora {

/// One device on a facility's dashboard, with its latest reading.
class SensorCard : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sensorNameText MEMBER sensorNameText NOTIFY changed)
    Q_PROPERTY(QString latestValueText MEMBER latestValueText NOTIFY changed)
    Q_PROPERTY(QString weatherStationText MEMBER weatherStationText NOTIFY changed)
    Q_PROPERTY(QString sensorTypeText MEMBER sensorTypeText NOTIFY changed)
    Q_PROPERTY(QString lastUpdatedText MEMBER lastUpdatedText NOTIFY changed)
    Q_PROPERTY(QColor statusIndicator MEMBER statusIndicator NOTIFY changed)

public:
    void Initialize(const std::shared_ptr<DeviceData>& deviceData);
    Q_INVOKABLE void Click() const;

    static QString FormatLastUpdated(double unixSeconds);

    QString sensorNameText;
    QString latestValueText;
    QString weatherStationText; ///< What the device measures.
    QString sensorTypeText;
    QString lastUpdatedText;
    QColor statusIndicator;
    // Neither of these two colours is a property: QML cannot bind to them, and assigning one emits
    // nothing.
    QColor activeColor = QColor::fromRgbF(0.286f, 0.996f, 0.502f);
    QColor inactiveColor = QColor::fromRgbF(0.902f, 0.388f, 0.388f);

    Event<QString> SensorCardClicked;
    Event<std::shared_ptr<DeviceData>> SensorCardClickedWithData;

private:
    QString sensorId;
    // Shared ownership: the record stays alive at least as long as the card holds it.
    std::shared_ptr<DeviceData> device;
};

} // namespace Tillora
