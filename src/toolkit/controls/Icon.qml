import QtQuick

// A Material icon by its name, such as "warning".
Item {
    id: root

    property string name
    property int size: Theme.iconSize
    property color color: Theme.text

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font.family: Theme.iconFamily
        font.pixelSize: root.size
        Accessible.ignored: true
    }
}
