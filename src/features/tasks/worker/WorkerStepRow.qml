import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// The whole row ticks the step, so that a gloved hand cannot miss it.
Tappable {
    id: root

    required property var card

    text: card.stepsText
    radius: Theme.radiusS
    verticalPadding: Theme.spaceS
    Accessible.role: Accessible.CheckBox
    Accessible.checked: card.isCompleted
    Layout.fillWidth: true
    onClicked: card.OnToggleChanged(!card.isCompleted)

    contentItem: RowLayout {
        spacing: Theme.spaceM

        Icon {
            name: root.card.isCompleted ? "check_circle" : "radio_button_unchecked"
            color: root.card.isCompleted ? Theme.accent : Theme.textMuted
            size: 28
        }
        Paragraph {
            text: root.text
            font: Qt.font({ family: Theme.family, pixelSize: Theme.body.pixelSize, strikeout: root.card.isCompleted })
            opacity: root.card.isCompleted ? 0.5 : 1
            Layout.fillWidth: true
        }
    }
}
