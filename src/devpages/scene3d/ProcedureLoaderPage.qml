import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    ProcedureLoaderDemo { id: logic }

    Button { text: "Load procedures"; enabled: !logic.busy; Layout.fillWidth: true; onClicked: logic.Load() }
    LoadFailureNote { load: logic.load; Layout.fillWidth: true }
    Repeater {
        model: logic.lines

        Paragraph {
            required property string modelData

            text: modelData
            Layout.fillWidth: true
        }
    }
}
