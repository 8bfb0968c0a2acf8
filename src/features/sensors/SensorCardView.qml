import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Card {
    id: root

    required property var card

    text: card.sensorNameText
    padding: Theme.spaceM
    onClicked: card.Click()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge {
            iconName: "sensors"
            tone: Theme.info
            size: 48

            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: -3 }
                width: 16
                height: width
                radius: width / 2
                color: root.card.statusIndicator
                border { color: Theme.surface; width: 3 }
            }
        }
        ColumnLayout {
            spacing: 2

            RowLayout {
                spacing: Theme.spaceS

                Label { text: root.card.sensorNameText; font: Theme.heading; Layout.fillWidth: true }
                Label { text: root.card.lastUpdatedText; font: Theme.caption; muted: true }
            }
            Label { text: root.card.latestValueText; Layout.fillWidth: true }
            Label {
                text: [root.card.weatherStationText, root.card.sensorTypeText].filter(Boolean).join(" · ")
                font: Theme.caption
                muted: true
                Layout.fillWidth: true
            }
        }
    }
}
