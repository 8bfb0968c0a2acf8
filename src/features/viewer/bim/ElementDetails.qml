import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Viewer
import Tillora.Widgets

// The properties of one element, in a sheet above the viewer and its tree.
Panel {
    id: root

    readonly property alias logic: details

    anchors.fill: parent
    active: false
    onActiveChanged: list.offset = 0

    BimElementDetailsPanel { id: details }

    NumberAnimation on opacity { running: root.active; from: 0; to: 1; duration: Theme.quick }

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.4 }
    InputBlocker { onClicked: details.Close() }
    BackHandler { onBack: details.Close() }

    SheetCard {
        title: details.elementNameText
        onCloseClicked: details.Close()

        Chip { x: Theme.spaceM; width: Math.min(implicitWidth, parent.width - 2 * x); text: details.elementTypeText; iconName: "view_in_ar"; tone: Theme.info }

        ScrollView {
            id: list
            width: parent.width
            height: Math.min(lines.height, root.height * 0.58)

            CardList {
                id: lines
                x: Theme.spaceM
                width: parent.width - 2 * x
                model: details.rows
                spacing: 0

                delegate: Item {
                    id: line

                    required property var card

                    height: texts.y + texts.height + (card.isHeader ? Theme.spaceXS : Theme.spaceS)

                    RowLayout {
                        id: texts
                        y: line.card.isHeader ? Theme.spaceL : Theme.spaceS
                        width: parent.width
                        spacing: Theme.spaceM

                        Paragraph {
                            text: line.card.key
                            font: line.card.isHeader ? Theme.heading : Theme.caption
                            color: line.card.isHeader ? Theme.accent : Theme.textMuted
                            Layout.preferredWidth: line.card.isHeader ? texts.width : 0.36 * texts.width
                        }
                        Paragraph { text: line.card.value; font: Theme.label; visible: !line.card.isHeader; Layout.fillWidth: true }
                    }
                    Divider { anchors.bottom: parent.bottom; width: parent.width; opacity: 0.6; visible: !line.card.isHeader }
                }
            }
        }
    }
}
