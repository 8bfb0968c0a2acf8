import QtQuick
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Sensors

// A facility's dashboard, and above it the pages that it opens. All are hidden to begin with.
Panel {
    readonly property alias logic: dashboard.logic

    anchors.fill: parent

    FacilityView {
        id: dashboard
        logic.sensorDetailPanel: graphs.logic
        logic.inspectionTaskOverviewPage: inspections.logic
        logic.sensorOverviewPage: sensors.logic
    }
    SensorDetailView { id: graphs }
    InspectionOverviewView { id: inspections }
    SensorOverviewView { id: sensors }
}
