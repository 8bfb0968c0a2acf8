import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Stands where a list has nothing to show, or, with a `load` that failed, tells the failure instead.
ColumnLayout {
    id: root

    property string iconName: "inbox"
    property string text
    property LoadState load: null
    readonly property bool failed: load !== null && load.failed

    spacing: Theme.spaceS
    Layout.fillWidth: true

    Icon {
        name: root.failed ? "error_outline" : root.iconName
        size: 40
        color: root.failed ? Theme.danger : Theme.textMuted
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceXL
    }
    Paragraph {
        text: root.failed ? root.load.failureTitle : ""
        visible: root.failed
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    Paragraph {
        text: root.failed ? root.load.failureText : root.text
        muted: true
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceXL
    }
}
