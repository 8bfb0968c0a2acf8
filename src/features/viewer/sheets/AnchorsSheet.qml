import QtQuick
import Tillora.Toolkit
import Tillora.Viewer

ViewerSheet {
    id: root

    readonly property ModelViewerAnchorsPanel pictures: logic as ModelViewerAnchorsPanel

    title: "Anchors"
    hint: "Tap a picture to go to where it hangs."

    Grid {
        id: grid
        x: Theme.spaceM
        width: parent.width - 2 * x
        topPadding: Theme.spaceXS
        columns: Math.max(3, Math.floor(width / 160))
        spacing: Theme.spaceS

        Repeater {
            model: root.pictures.items

            Card {
                id: item

                required property var card
                required property int index

                text: "Anchor picture " + (index + 1)
                width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                height: 0.75 * width
                padding: 6
                color: Theme.surfaceRaised
                contentItem: Picture { image: item.card.thumbnailImage; crop: false }
                onClicked: card.Click()
            }
        }
    }
    EmptyState { width: parent.width; visible: root.pictures.items.count === 0; iconName: "image"; text: "No pictures have been downloaded" }
}
