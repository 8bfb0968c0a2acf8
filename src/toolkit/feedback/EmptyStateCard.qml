import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit

// Stands in for the cards of an empty list. The list's page fills `logic`, and shows or hides its node.
Panel {
    id: root

    readonly property alias logic: texts
    property string iconName: "inbox"

    active: false
    Layout.fillWidth: true

    EmptyStateCardLogic { id: texts }

    Surface {
        width: root.width
        padding: Theme.spaceXL

        contentItem: ColumnLayout {
            spacing: Theme.spaceXS

            IconBadge { iconName: root.iconName; tone: Theme.textMuted; size: 56; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.spaceS }
            Paragraph { text: texts.emptyStateTitleText; font: Theme.heading; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Paragraph { text: texts.emptyStateDescriptionText; muted: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        }
    }
}
