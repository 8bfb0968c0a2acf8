import QtQuick
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Sensors

// A facility's dashboard, and above it the pages that it opens. All are hidden to begin with.
Panel {
    readonly property alias logic: dashboard.logic
    readonly property bool showing: dashboard.visible

    anchors.fill: parent

    FacilityView {
        id: dashboard
        enabled: !graphs.visible && !inspections.visible && !sensors.visible // the keyboard stays out of what they cover
        logic.sensorDetailPanel: graphs.logic
        logic.inspectionTaskOverviewPage: inspections.logic
        logic.sensorOverviewPage: sensors.logic
    }
    SensorDetailView { id: graphs }
    InspectionOverviewView { id: inspections }
    SensorOverviewView { id: sensors }
}
