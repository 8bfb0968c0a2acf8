import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

DeveloperPage {
    PickerSamples { id: samples }

    Paragraph { text: samples.lastPick || "Nothing picked yet"; muted: samples.lastPick === ""; Layout.fillWidth: true }
    GridLayout {
        columns: 2
        columnSpacing: Theme.spaceS
        rowSpacing: Theme.spaceS

        Repeater {
            model: [status, labels, priority, priorities, assignee, members, facility, space, attribute, sensors]

            Button {
                required property PickerPage modelData

                text: modelData.title
                kind: Button.Secondary
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: sheet.show(modelData)
            }
        }
    }
    Item { Layout.fillHeight: true }

    Sheet {
        id: sheet

        StatusPicker {
            id: status

            ActionRow { iconName: "add"; text: "Create Status"; ButtonCreateStatus {} }
        }
        LabelsPicker {
            id: labels

            ActionRow { iconName: "add"; text: "Add Label"; ButtonAddLabel {} }
        }
        PriorityPicker { id: priority }
        PriorityMultiplePicker { id: priorities }
        AssigneePicker { id: assignee }
        MemberPicker { id: members }
        FacilityPicker { id: facility }
        AnchorGroupPicker { id: space }
        SensorAttributePicker { id: attribute }
        SensorComparePicker { id: sensors }
    }
}
