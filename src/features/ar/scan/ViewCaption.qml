import QtQuick
import Tillora.Toolkit

// A line of text that stays readable over the camera's picture.
Label {
    font: Theme.label
    padding: Theme.spaceS
    leftPadding: Theme.spaceL
    rightPadding: Theme.spaceL

    Rectangle { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.scrim }
}
