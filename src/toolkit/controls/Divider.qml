import QtQuick
import QtQuick.Layouts

Rectangle {
    implicitHeight: 1
    color: Theme.tint(Theme.outline, 0.7)
    Layout.fillWidth: true
}
