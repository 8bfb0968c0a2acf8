import QtQuick

// A row of colours to choose one from.
Flow {
    id: root

    property var colors: []
    property color selected

    signal picked(color choice)

    Repeater {
        model: root.colors

        Tappable {
            id: swatch

            required property color modelData
            required property int index
            readonly property bool chosen: Qt.colorEqual(modelData, root.selected)

            topInset: 7; bottomInset: 7; leftInset: 7; rightInset: 7
            radius: height / 2
            color: modelData
            scale: chosen ? 1.15 : 1
            text: "Colour " + (index + 1)
            contentItem: Icon { name: swatch.chosen ? "check" : ""; size: 20; color: Theme.background }
            onClicked: root.picked(modelData)

            Behavior on scale {
                NumberAnimation { duration: swatch.chosen ? 250 : 200; easing.type: swatch.chosen ? Easing.OutBack : Easing.OutQuad }
            }
        }
    }
}
