import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

// Shows the lines that a demo reports.
GalleryPage {
    id: root

    property GraphQLDemo demo

    Repeater {
        model: root.demo ? root.demo.lines : []

        ColumnLayout {
            id: line

            required property string modelData

            spacing: Theme.spaceM

            Paragraph { text: line.modelData; Layout.fillWidth: true }
            Divider { Layout.fillWidth: true }
        }
    }
}
