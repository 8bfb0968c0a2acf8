import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Shows a `PPECardLogic`.
Surface {
    id: root

    required property var card

    implicitWidth: 104
    padding: Theme.spaceM

    contentItem: ColumnLayout {
        spacing: Theme.spaceS

        IconBadge { iconName: root.card.ppeImage; tone: Theme.warning; size: 48; Layout.alignment: Qt.AlignHCenter }
        Label { text: root.card.ppeTitleText; font: Theme.label; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
