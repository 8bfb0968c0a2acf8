import QtQuick
import Tillora.Toolkit

// What can be done in a space.
SheetPage {
    ActionRow { iconName: "center_focus_strong"; text: "Calibration"; description: "Register where the space's images hang"; ButtonCalibrationOperation {} }
    ActionRow { iconName: "fact_check"; text: "Field Inspection"; description: "Review and place findings on site"; ButtonFieldInspectionOperation {} }
    ActionRow { iconName: "sensors"; text: "Sensor Placement"; description: "Mark where a sensor is installed"; ButtonSensorPlacementOperation {} }
    ActionRow { iconName: "view_in_ar"; text: "Model Viewer"; description: "Explore the building in 3D"; ButtonModelViewerOperation {} }
}
