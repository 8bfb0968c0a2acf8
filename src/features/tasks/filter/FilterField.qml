import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A labelled field of the filter page, which opens a picker. Chips declared in it go below the field.
ColumnLayout {
    id: root

    default property alias chips: flow.data
    property string label
    property string iconName
    property string value
    property bool chosen: false
    property bool hasChips: false

    signal clicked

    spacing: Theme.spaceXS

    data: [
        Label { text: root.label; font: Theme.label; muted: true; Accessible.ignored: true },
        Tappable {
            text: root.label
            color: Theme.surface
            borderColor: Theme.outline
            horizontalPadding: Theme.spaceM
            Layout.fillWidth: true
            onClicked: root.clicked()

            contentItem: RowLayout {
                spacing: Theme.spaceS

                Icon { name: root.iconName; size: 20; color: Theme.textMuted }
                Label { text: root.value; muted: !root.chosen; Layout.fillWidth: true }
                Icon { name: "expand_more"; color: Theme.textMuted }
            }
        },
        FlowLayoutGroup {
            id: flow
            visible: root.hasChips
            horizontalSpacing: Theme.spaceS
            verticalSpacing: Theme.spaceS
            Layout.topMargin: Theme.spaceXS
            Layout.fillWidth: true
        }
    ]
}
