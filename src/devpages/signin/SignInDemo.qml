import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

DeveloperPage {
    DemoKeycloakUIController { id: demo; webViewArea: area }

    RowLayout {
        spacing: Theme.spaceS

        Button { text: "Log in"; Layout.fillWidth: true; onClicked: demo.LogIn() }
        Button { text: "Refresh token"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: demo.RefreshToken() }
        Button { text: "Log out"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: demo.LogOut() }
    }
    Paragraph { text: demo.statusText || "No request yet."; muted: demo.statusText === ""; Layout.fillWidth: true }
    Rectangle {
        color: Theme.surface
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.bottomMargin: Theme.spaceL

        EmptyState { anchors.centerIn: parent; width: parent.width; iconName: "login"; text: "The login page opens here." }
        Item { id: area; anchors.fill: parent }
    }
}
