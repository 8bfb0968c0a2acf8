import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Toolkit

ManipulationCard {
    title: "Placement"

    PlacementSettingsView { id: logic }

    body: [
        RowLayout {
            Label { text: "Height"; muted: true; Layout.fillWidth: true }
            IconButton { text: "Lower"; iconName: "remove"; color: Theme.surfaceRaised; onClicked: logic.OnAdjustOffsetButton(-0.05) }
            Label { text: logic.offsetText; font: Theme.heading; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 100 }
            IconButton { text: "Raise"; iconName: "add"; color: Theme.surfaceRaised; onClicked: logic.OnAdjustOffsetButton(0.05) }
        },
        Label { text: "Side on the surface"; muted: true },
        GridLayout {
            columns: 3
            rowSpacing: 0

            Repeater {
                model: [
                    { name: "Bottom", toggle: PlacementSettingsView.BottomToggle },
                    { name: "Left", toggle: PlacementSettingsView.LeftToggle },
                    { name: "Front", toggle: PlacementSettingsView.FrontToggle },
                    { name: "Top", toggle: PlacementSettingsView.TopToggle },
                    { name: "Right", toggle: PlacementSettingsView.RightToggle },
                    { name: "Rear", toggle: PlacementSettingsView.BackToggle }
                ]

                ChoiceChip {
                    required property var modelData

                    text: modelData.name
                    selected: logic.toggleOn === modelData.toggle
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: logic.OnPivotToggleChanged(modelData.toggle)
                }
            }
        }
    ]
}
