import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A page between the app's header and its bar: a title, a column that scrolls, and buttons that stay at the bottom.
Page {
    id: root

    default property alias body: column.data
    property alias actions: buttons.data
    property alias title: header.title
    property alias canGoBack: header.canGoBack
    // What an input's keyboard adjuster moves.
    readonly property alias scrollView: scroll

    signal back

    topInset: Theme.headerHeight
    bottomInset: Theme.navBarHeight
    spacing: 0
    onActiveChanged: scroll.offset = 0

    content: [
        PageHeader { id: header; visible: title !== ""; onBack: root.back() },
        ScrollView { // reaches into the side margins, so that its bar runs beside the cards and not over them
            id: scroll
            endPadding: Theme.spaceL
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: -root.sideMargin
            Layout.rightMargin: -root.sideMargin

            ColumnLayout { id: column; x: root.sideMargin; width: parent.width - 2 * root.sideMargin; spacing: Theme.spaceM }
        },
        ColumnLayout {
            id: buttons
            spacing: Theme.spaceS
            visible: children.length > 0
            Layout.fillHeight: false
            Layout.topMargin: Theme.spaceS
            Layout.bottomMargin: Theme.spaceM
        }
    ]
}
