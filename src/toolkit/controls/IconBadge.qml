import QtQuick

// An icon, or an initial, on a tinted tile.
Rectangle {
    id: root

    property string iconName
    property string text
    property color tone: Theme.accent
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.3
    color: Theme.tint(tone, 0.16)

    Icon { anchors.centerIn: parent; name: root.iconName; size: root.size * 0.55; color: root.tone }
    Label {
        anchors.centerIn: parent
        text: root.text
        color: root.tone
        font: Qt.font({ family: Theme.family, pixelSize: root.size * 0.42, weight: Font.DemiBold })
    }
}
