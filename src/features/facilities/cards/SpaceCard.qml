import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Card {
    id: root

    required property var card

    component Figure: RowLayout {
        id: figure

        property string iconName
        property string label
        property string value

        spacing: Theme.spaceXS

        Icon { name: figure.iconName; size: 16; color: Theme.textMuted }
        Label { text: figure.label; font: Theme.caption; muted: true }
        Label { text: figure.value; font: Theme.label }
    }

    text: card.spaceName
    padding: Theme.spaceM
    onClicked: card.Click()

    contentItem: ColumnLayout {
        spacing: Theme.spaceM

        RowLayout {
            spacing: Theme.spaceM

            IconBadge { iconName: "grid_view"; size: 48 }
            ColumnLayout {
                spacing: 2

                Label { text: root.card.spaceName; font: Theme.heading; Layout.fillWidth: true }
                Label { text: root.card.createdAtText; font: Theme.caption; muted: true; visible: text !== ""; Layout.fillWidth: true }
            }
            IconButton {
                text: "Show model of " + root.card.spaceName
                iconName: "view_in_ar"
                color: Theme.surfaceRaised
                borderColor: Theme.outline
                onClicked: root.card.ShowModel()
            }
        }
        RowLayout {
            spacing: Theme.spaceM

            ProgressBar { value: root.card.progressBar; Layout.fillWidth: true }
            Label { text: root.card.progressBarText; font: Theme.label }
        }
        RowLayout {
            Figure { iconName: "image"; label: "Registered images"; value: root.card.registeredImagesText }
            Item { Layout.fillWidth: true }
            Figure { iconName: "layers"; label: "Layers"; value: root.card.layersText }
        }
    }
}
