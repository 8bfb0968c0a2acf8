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

    signal back

    topInset: Theme.headerHeight
    bottomInset: Theme.navBarHeight
    spacing: 0
    onActiveChanged: scroll.offset = 0

    content: [
        PageHeader { id: header; visible: title !== ""; onBack: root.back() },
        ScrollView {
            id: scroll
            endPadding: Theme.spaceL
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout { id: column; width: parent.width; spacing: Theme.spaceM }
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
