import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// Above the login page, where the configuration asks for a toolbar.
Rectangle {
    id: root

    property var browser: null

    implicitHeight: Theme.target + Theme.spaceS
    color: Theme.surface

    InputBlocker {}
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceXS

        IconButton { text: "Previous page"; iconName: "arrow_back"; enabled: root.browser?.canGoBack ?? false; onClicked: root.browser.goBack() }
        IconButton { text: "Next page"; iconName: "arrow_forward"; enabled: root.browser?.canGoForward ?? false; onClicked: root.browser.goForward() }
        Item { Layout.fillWidth: true }
        IconButton { text: "Close the login page"; iconName: "close"; onClicked: root.browser.close() }
    }
}
