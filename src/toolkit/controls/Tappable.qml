import QtQuick
import QtQuick.Templates as T

// What every button and card is built on: hover, press and focus feedback, and Enter as well as Space.
// `text` is its accessible name.
T.AbstractButton {
    id: root

    property color color: "transparent"
    property color borderColor: "transparent"
    property real radius: Theme.radius

    implicitWidth: Math.max(Theme.target, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.target, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: root.radius
        color: root.color
        border.color: root.visualFocus ? Theme.text : root.borderColor
        border.width: root.visualFocus ? 2 : (root.borderColor.a > 0 ? 1 : 0)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.enabled && (root.down || root.hovered)
            color: root.down ? Theme.pressed : Theme.hover
        }
    }
}
