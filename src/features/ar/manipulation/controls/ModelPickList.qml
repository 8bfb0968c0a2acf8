import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Toolkit

ManipulationCard {
    title: "Pick a model"

    PickObjectsView { id: logic }

    body: [
        Label { text: "There are no models to place."; muted: true; visible: logic.cards.count === 0 },
        ScrollView {
            visible: logic.cards.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(list.height, 320)

            CardList {
                id: list
                width: parent.width
                columns: 3
                model: logic.cards

                delegate: Card {
                    id: tile

                    required property var card

                    text: card.title
                    color: Theme.surfaceRaised
                    padding: Theme.spaceS
                    onClicked: card.RequestSpawnObject()

                    contentItem: ColumnLayout {
                        Picture {
                            viewer: tile.card.smartImageViewer
                            Layout.fillWidth: true
                            Layout.preferredHeight: 84

                            Spinner { anchors.centerIn: parent; size: 28; visible: tile.card.loading }
                        }
                        Label {
                            text: tile.card.loading ? "Loading..." : tile.text
                            font: Theme.label
                            muted: tile.card.loading
                            horizontalAlignment: Text.AlignHCenter
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    ]
}
