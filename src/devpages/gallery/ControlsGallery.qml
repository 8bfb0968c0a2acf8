import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    id: root

    property int editsEnded: 0
    property int range: 0

    Flow {
        spacing: Theme.spaceS
        Layout.fillWidth: true

        Button { text: "Primary"; iconName: "add" }
        Button { text: "Secondary"; kind: Button.Secondary }
        Button { text: "Danger"; kind: Button.Danger }
        Button { text: "Quiet"; kind: Button.Quiet }
        Button { text: "Disabled"; enabled: false }
        IconButton { text: "Filter"; iconName: "filter_list" }
        CheckBox { text: "Done"; onClicked: on = !on }
    }
    Row {
        spacing: Theme.spaceS

        Repeater {
            model: ["Day", "Week", "Month", "Year"]

            ChoiceChip {
                required property int index
                required property string modelData

                text: modelData
                selected: root.range === index
                onClicked: root.range = index
            }
        }
    }
    Card {
        id: card

        property string last: "North greenhouse, row 4"

        text: "Tap or hold"
        Layout.fillWidth: true
        onClicked: if (!hold.interaction.completed) last = "Tapped"

        contentItem: RowLayout {
            spacing: Theme.spaceM

            IconBadge { iconName: "eco" }
            ColumnLayout {
                spacing: 2

                Label { text: card.text; font: Theme.heading; Layout.fillWidth: true }
                Label { text: card.last; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
            Chip { text: "In progress"; tone: Theme.info }
        }

        HoldArea { id: hold; onHeld: card.last = "Held" }
    }

    SectionTitle { text: "Inputs" }
    ValidatedTextBox {
        label: "E-mail"
        placeholder: "name@farm.example"
        validator.validationType: InputFieldValidator.Email
        onEditEnded: ++root.editsEnded
    }
    TextBox {
        label: "Step"
        placeholder: "Tap twice to edit"
        multiline: true

        InputFieldSelectionLogic {}
    }
    TextBox {
        placeholder: "User name"
        errorText: demo.validationNotification

        InputFieldValidator { validationType: InputFieldValidator.Username }
        InputFieldLogic {}
        DemoValidatedInputField { id: demo }
    }
    Label { text: "Edits ended: " + root.editsEnded; font: Theme.caption; muted: true }

    SectionTitle { text: "Values" }
    Toggle { text: "Worker view"; on: true; Layout.fillWidth: true; onClicked: on = !on }
    Dropdown { model: ["Greenhouse", "Animal farm", "Open field"]; Layout.fillWidth: true; Accessible.name: "Facility type" }
    Slider { id: slider; value: 0.6; Layout.fillWidth: true; Accessible.name: "Progress" }
    ProgressBar { value: slider.value; tone: Theme.info; Layout.fillWidth: true }
    EmptyState { text: "Nothing here yet." }
}
