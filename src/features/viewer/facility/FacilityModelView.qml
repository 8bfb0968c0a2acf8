import QtQuick
import Tillora.Runtime
import Tillora.Viewer

// The viewer on the facility that the session has selected, with its BIM data, layers, sensors and findings.
Panel {
    readonly property alias initializer: start

    anchors.fill: parent

    TilloraModelViewerInitializer {
        id: start
        modelViewerController: viewer.controller
        ifcTypeGroupManager: typeGroups
        modelOverlayToggle: overlays
        bimElementDetailsPanel: details.logic
    }
    IfcTypeGroupManager { id: typeGroups; groupsPanel: viewer.groupsPanel; hierarchyPanel: viewer.tree }
    ModelOverlayToggle { id: overlays; layersPanel: viewer.layersPanel; hierarchyPanel: viewer.tree; viewer: viewer.controller }

    // Large enough to be found in a whole building.
    ModelViewSensorMarkerVisualizer {
        id: sensors
        modelViewerInitializer: start
        panel: viewer.sensorsPanel
        hierarchyPanel: viewer.tree
        markerSize: 0.45
    }
    ModelViewTaskMarkerVisualizer {
        id: findings
        modelViewerInitializer: start
        panel: viewer.tasksPanel
        hierarchyPanel: viewer.tree
        markerSize: 0.45
    }

    ModelViewer {
        id: viewer
        anchors.fill: parent
        title: start.facilityName
        sensorColor: sensors.markerColor
        taskColor: findings.markerColor
        covered: details.active
    }
    ElementDetails { id: details }
}
