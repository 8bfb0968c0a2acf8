import QtQuick
import Tillora.Facilities
import Tillora.Toolkit

OverviewView {
    id: root

    readonly property alias logic: sensors

    page: SensorOverviewPage { id: sensors; cardContainer: root.container }
    hint: "Choose the sensor to place or move."
    emptyIcon: "sensors_off"
    delegate: OverviewRow {
        text: card.sensorNameText
        detail: card.sensorCategoryText
        tag: card.statusText
        iconName: "sensors"
        tone: card.placed ? Theme.accent : Theme.textMuted
    }
}
