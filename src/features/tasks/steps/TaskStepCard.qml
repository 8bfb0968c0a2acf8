import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// A step: tick it, tap its text twice to edit it, hold it to delete it.
Rectangle {
    id: root

    required property var card
    required property Item viewport

    implicitHeight: row.implicitHeight + 2 * row.y
    radius: Theme.radius
    color: Theme.surface
    border.color: card.buttonContainers ? Theme.outline : "transparent"
    enabled: !card.creating
    Component.onCompleted: card.taskStepContent = field

    RowLayout {
        id: row

        x: 2
        y: 2
        width: root.width - 2 * x
        spacing: 0

        CheckBox {
            text: "Done: " + field.text
            on: root.card.isCompleted
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: -Theme.spaceXS
            onClicked: root.card.OnToggleValueChanged(!on)
        }
        TextBox {
            id: field

            flat: true
            placeholder: "Describe the step"
            accessibleName: text || placeholder
            errorText: rules.valid || root.card.buttonContainers ? "" : "A step needs a text"
            textColor: root.card.isCompleted && !editing ? Theme.textMuted : Theme.text
            characterLimit: 5000

            InputFieldValidator { id: rules; minLength: 1; maxLength: 100000; minNonWhiteSpaceChars: 1 }
            EditedText {}
            InputFieldSelectionLogic {}
            KeyboardAdjuster { objectToMove: root.viewport }
        }
        IconButton {
            text: "Confirm step"
            iconName: "check"
            iconColor: Theme.accent
            visible: root.card.buttonContainers
            enabled: rules.valid
            Layout.alignment: Qt.AlignTop
            onClicked: root.card.StepCardCreationRequest()
        }
        IconButton {
            text: "Discard step"
            iconName: "close"
            iconColor: Theme.textMuted
            visible: root.card.buttonContainers
            Layout.alignment: Qt.AlignTop
            onClicked: root.card.DestroyCard()
        }
    }
    // Not over the buttons, nor while a long press selects text.
    HoldArea {
        anchors { leftMargin: Theme.target; rightMargin: root.card.buttonContainers ? 2 * Theme.target : 0 }
        active: !field.editing
        onHeld: root.card.StepCardHold()
    }
}
