import QtQuick
import QtQuick.Layouts

Label {
    font: Theme.heading
    Layout.fillWidth: true
    Layout.topMargin: Theme.spaceS
    Accessible.role: Accessible.Heading
}
