import QtQuick

// A round button that shows only an icon. Give it a `text` all the same: that is its accessible name.
Tappable {
    id: root

    property string iconName
    property color iconColor: Theme.text
    property int iconSize: Theme.iconSize

    radius: height / 2
    contentItem: Icon { name: root.iconName; color: root.iconColor; size: root.iconSize }
}
