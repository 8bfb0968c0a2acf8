import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit
import Tillora.Widgets

DeveloperPage {
    ListSamples { id: samples; pullToRefresh: pull }
    PullToRefresh { id: pull; scrollRect: page; refreshIcon: refreshIcon; pullThreshold: 90; iconSlideDistance: 70 }
    StickyScrollView { id: sticky; scrollRect: page }
    SelectStaticElementOnAwake { stickyScrollView: sticky; stickyElement: 2 }
    SnapToElementButton { id: snap; stickyScrollView: sticky }
    VerticalDragHorizontalScrollController {
        innerHorizontalScrollRect: carousel
        outerVerticalScrollRect: page
        targetObjectWithCanvasGroup: houses
    }

    ScrollView {
        id: page
        endPadding: Theme.spaceL
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width
            spacing: Theme.spaceS

            Paragraph { width: parent.width; muted: true; text: "Tap a bed to remove it, and pull down to get all back." }
            ScrollView {
                id: carousel
                width: parent.width
                horizontal: true

                HitGroup {
                    id: houses
                    width: row.width
                    height: row.height

                    CardList {
                        id: row
                        horizontal: true
                        model: samples.houses
                        delegate: Surface {
                            id: house

                            required property var card

                            Column {
                                spacing: Theme.spaceS

                                IconBadge { iconName: "eco" }
                                Label { width: 88; text: house.card.title }
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 56
                color: Theme.background

                MouseArea { anchors.fill: parent } // keeps taps from the cards underneath
                RowLayout {
                    anchors.fill: parent

                    Label { text: samples.beds.count + " beds"; font: Theme.heading; Layout.fillWidth: true }
                    IconButton { text: "First bed"; iconName: "vertical_align_top"; onClicked: snap.Click() }
                    IconButton { text: "Last bed"; iconName: "vertical_align_bottom"; onClicked: page.ScrollToEnd() }
                }
            }
            CardList {
                width: parent.width
                columns: width > 600 ? 2 : 1
                model: samples.beds
                delegate: Card {
                    id: bed

                    required property var card

                    text: card.title
                    onClicked: card.Remove()

                    contentItem: ColumnLayout {
                        Label { text: bed.text; font: Theme.heading; Layout.fillWidth: true }
                        Paragraph { text: bed.card.note; muted: true; visible: text !== ""; Layout.fillWidth: true }
                    }
                }
            }
        }
        Rectangle {
            id: refreshIcon
            parent: page
            x: (page.width - width) / 2
            y: Theme.spaceL
            width: 44
            height: 44
            radius: 22
            color: Theme.accent
            Accessible.name: "Refreshing"

            Icon { anchors.centerIn: parent; name: "refresh"; color: Theme.textOnAccent }
        }
    }
}
