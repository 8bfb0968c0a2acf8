import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit

// Stands in for the cards of an empty list, or of one whose load failed. The list's page fills `logic`, and shows or
// hides its node, through `logic.load` where the list is loaded.
Panel {
    id: root

    readonly property alias logic: texts
    readonly property bool failed: texts.load.failed
    property string iconName: "inbox"

    active: false
    Layout.fillWidth: true

    EmptyStateCardLogic { id: texts }

    Surface {
        width: root.width
        padding: Theme.spaceXL

        contentItem: ColumnLayout {
            spacing: Theme.spaceXS

            IconBadge {
                iconName: root.failed ? "error_outline" : root.iconName
                tone: root.failed ? Theme.danger : Theme.textMuted
                size: 56
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.spaceS
            }
            Paragraph {
                text: root.failed ? texts.load.failureTitle : texts.emptyStateTitleText
                font: Theme.heading
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Paragraph {
                text: root.failed ? texts.load.failureText : texts.emptyStateDescriptionText
                muted: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
