import QtQuick
import QtQuick.Layouts
import Tillora.Widgets

// A page's title, with its back button (also Escape and Back) and the actions declared inside it.
RowLayout {
    id: root

    property string title
    property bool canGoBack: true

    signal back

    spacing: Theme.spaceXS
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 56

    IconButton {
        text: "Back"
        iconName: "arrow_back"
        visible: root.canGoBack
        Layout.leftMargin: -Theme.spaceM
        onClicked: root.back()

        BackHandler { onBack: root.back() }
    }
    Label { text: root.title; font: Theme.title; Layout.fillWidth: true; Accessible.role: Accessible.Heading }
}
