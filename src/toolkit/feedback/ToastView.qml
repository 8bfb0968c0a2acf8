import QtQuick
import QtQuick.Layouts
import Tillora.Widgets

// Slides in from the top while its toast is open. A tap closes it.
Tappable {
    id: root

    readonly property alias toast: toast
    property color tone
    property alias iconName: toast.icon
    property real shown: toast.open ? 1 : 0

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.spaceS - (1 - shown) * Theme.spaceXL
    width: Math.min(parent.width - 2 * Theme.spaceM, Theme.maxDialogWidth)
    visible: shown > 0
    opacity: shown
    padding: Theme.spaceM
    color: Theme.surfaceRaised
    borderColor: Theme.tint(tone, 0.7)
    focusPolicy: Qt.NoFocus
    objectName: "toast"
    text: toast.title
    Accessible.role: Accessible.AlertMessage
    onClicked: toast.Close()

    Behavior on shown { NumberAnimation { duration: 100 } }

    Toast { id: toast }

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: toast.icon; tone: root.tone }
        ColumnLayout {
            spacing: 2

            Paragraph { text: toast.title; font: Theme.heading; maximumLineCount: 2; Layout.fillWidth: true }
            Paragraph {
                text: toast.description
                font: Theme.caption
                muted: true
                maximumLineCount: 5
                visible: text !== ""
                Layout.fillWidth: true
            }
        }
    }
}
