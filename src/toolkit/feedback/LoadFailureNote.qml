import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Tells, over a view that has no list of its own, that what it was to show could not be loaded.
Surface {
    id: root

    required property LoadState load

    visible: load.failed

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: "error_outline"; tone: Theme.danger; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: Theme.spaceXS
            Layout.fillWidth: true

            Paragraph { text: root.load.failureTitle; font: Theme.heading; Layout.fillWidth: true }
            Paragraph { text: root.load.failureText; muted: true; Layout.fillWidth: true }
        }
    }
}
