import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// A card over the AR view, with a title and a way to close it. It starts hidden.
Panel {
    id: root

    property string title
    property alias body: body.data

    signal closed

    active: false
    implicitHeight: card.implicitHeight

    InputBlocker {}
    BackHandler { onBack: root.closed() }

    Surface {
        id: card
        width: root.width
        topPadding: Theme.spaceXS

        contentItem: ColumnLayout {
            spacing: Theme.spaceXS

            RowLayout {
                Label { text: root.title; font: Theme.heading; Layout.fillWidth: true }
                IconButton { text: "Close"; iconName: "close"; Layout.rightMargin: -Theme.spaceM; onClicked: root.closed() }
            }
            ColumnLayout { id: body; spacing: Theme.spaceS }
        }
    }
}
