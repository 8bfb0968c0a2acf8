import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A few tabs of equal width. It only asks: bind `current` to the state, and change that in `onPicked`.
Rectangle {
    id: root

    property list<string> titles
    property int current: 0
    property bool animated: true
    property int animationDuration: 300
    property color selectedColor: Theme.accent
    property color unselectedColor: Theme.surface
    property color selectedTextColor: Theme.textOnAccent
    property color unselectedTextColor: Theme.textMuted

    signal picked(int index)

    implicitHeight: Theme.target
    radius: Theme.radius
    color: unselectedColor
    border.color: Theme.tint(Theme.outline, 0.6)
    Accessible.role: Accessible.PageTabList
    Layout.fillWidth: true

    Row {
        Repeater {
            model: root.titles.length

            Tappable {
                id: tab

                required property int index
                readonly property bool selected: index === root.current

                width: root.width / root.titles.length
                topInset: 4; bottomInset: 4; leftInset: 4; rightInset: 4
                radius: root.radius - 4
                text: root.titles[index]
                color: selected ? root.selectedColor : root.unselectedColor
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: root.picked(index)

                Behavior on color {
                    enabled: root.animated

                    ColorAnimation { duration: root.animationDuration }
                }

                contentItem: Label {
                    text: tab.text
                    font: Theme.label
                    color: tab.selected ? root.selectedTextColor : root.unselectedTextColor
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
