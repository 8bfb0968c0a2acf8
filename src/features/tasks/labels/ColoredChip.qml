import QtQuick
import Tillora.Toolkit

// The chip of a label or a priority. Its colour is only a wash, so that the text reads on a light one too.
Chip {
    required property var card

    text: card.nameText
    iconName: card.image
    tone: card.foreground
    color: Theme.tint(card.background, 0.3)
    border.color: Theme.tint(card.background, 0.8)
    implicitHeight: 34
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
}
