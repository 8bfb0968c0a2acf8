import QtQuick
import Tillora.Toolkit
import Tillora.Viewer

// One of the viewer's bottom sheets. What is declared in it goes into a column, which scrolls when it is too long.
Item {
    id: root

    default property alias rows: column.data
    required property ModelViewerSlidingPanel logic
    property alias title: card.title
    property string hint

    anchors.fill: parent
    visible: logic.isOpen || logic.slide > 0

    data: [
        ViewerDimmer { logic: root.logic; content: card },
        SheetCard {
            id: card
            anchors.bottomMargin: (root.logic.slide - 1) * height
            opacity: root.logic.fade
            onCloseClicked: root.logic.Close()

            Paragraph { x: Theme.spaceM; width: parent.width - 2 * x; text: root.hint; font: Theme.caption; muted: true }
            ScrollView {
                width: parent.width
                height: Math.min(column.height, root.height * 0.5)

                Column { id: column; width: parent.width }
            }
        }
    ]
}
