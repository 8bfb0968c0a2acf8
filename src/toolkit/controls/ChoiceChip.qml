import QtQuick

// One of a row of choices, such as a tab or a filter.
Tappable {
    id: root

    property bool selected: false

    topInset: 5
    bottomInset: 5
    horizontalPadding: Theme.spaceL
    radius: height / 2
    color: selected ? Theme.accent : Theme.surface
    borderColor: selected ? "transparent" : Theme.outline
    Accessible.selected: selected

    contentItem: Label {
        text: root.text
        font: Theme.label
        color: root.selected ? Theme.textOnAccent : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
