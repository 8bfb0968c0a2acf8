import QtQuick
import QtQuick.Layouts

// A small coloured tag: a status, a label, a count.
Rectangle {
    id: root

    property string text
    property string iconName
    property color tone: Theme.accent

    implicitWidth: row.implicitWidth + 2 * row.anchors.leftMargin
    implicitHeight: 26
    radius: height / 2
    color: Theme.tint(tone, 0.16)

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        spacing: Theme.spaceXS

        Icon { name: root.iconName; size: 16; color: root.tone; visible: name !== "" }
        Label { text: root.text; font: Theme.caption; color: root.tone; Layout.fillWidth: true }
    }
}
