import QtQuick
import QtQuick.Layouts

// Stands where a list has nothing to show.
ColumnLayout {
    id: root

    property string iconName: "inbox"
    property string text

    spacing: Theme.spaceS
    Layout.fillWidth: true

    Icon { name: root.iconName; size: 40; color: Theme.textMuted; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.spaceXL }
    Paragraph {
        text: root.text
        muted: true
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceXL
    }
}
