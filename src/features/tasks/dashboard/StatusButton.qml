import QtQuick
import Tillora.Toolkit

// A tab of the status bar. Holding it asks to delete its status.
ChoiceChip {
    id: root

    required property var card
    readonly property bool chosen: card.isSelected && !card.isCreateStatusButton

    width: Math.min(implicitWidth, 240)
    text: card.label
    selected: chosen
    color: chosen ? Theme.accent : card.isSelected ? Theme.accentSoft : Theme.surface
    scale: chosen ? 1.1 : 1
    onClicked: if (!hold.interaction.completed) card.Click()

    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }

    HoldArea { id: hold; onHeld: root.card.Hold() }
}
