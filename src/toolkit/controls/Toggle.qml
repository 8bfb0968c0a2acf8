import QtQuick
import QtQuick.Layouts

// A switch with its label. It only asks: bind `on` to the state, and change that in `onClicked`.
Tappable {
    id: root

    property bool on: false
    property color trackColor: on ? Theme.accent : Theme.outline

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Label { text: root.text; Layout.fillWidth: true }
        Rectangle {
            implicitWidth: 50
            implicitHeight: 30
            radius: height / 2
            color: root.trackColor

            Rectangle {
                x: root.on ? parent.width - width - 4 : 4
                y: 4
                width: 22
                height: 22
                radius: 11
                color: root.on ? Theme.textOnAccent : Theme.text

                Behavior on x { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
