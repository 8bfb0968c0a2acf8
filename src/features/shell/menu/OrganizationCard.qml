import QtQuick
import Tillora.Shell
import Tillora.Toolkit

Card {
    id: root

    required property var card

    text: card.organizationNameText
    padding: Theme.spaceM
    color: card.selected ? Theme.accentSoft : Theme.surfaceRaised
    borderColor: card.selected ? Theme.accent : "transparent"
    Accessible.selected: card.selected
    onClicked: card.Click()

    contentItem: OrganizationSummary {
        organization: root.card

        Icon { name: "check_circle"; color: Theme.accent; visible: root.card.selected }
    }
}
