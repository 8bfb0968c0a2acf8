import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Session
import Tillora.Toolkit

// What shows before and behind the identity server's login page, and while the session starts.
Panel {
    id: root

    anchors.fill: parent

    KeyCloakHandler {
        id: handler

        noInternetConnectionPanel: offline
        rotatingIcon: turningIcon
    }

    component Notice: ColumnLayout {
        property alias title: heading.text
        property alias text: detail.text

        spacing: Theme.spaceS

        Paragraph { id: heading; font: Theme.title; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Paragraph { id: detail; muted: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 4
        width: Math.min(root.width - 2 * Theme.spaceXL, Theme.maxDialogWidth)
        spacing: Theme.spaceXL
        visible: handler.stage !== KeyCloakHandler.Started

        LeafLogo { Layout.alignment: Qt.AlignHCenter }

        Label {
            text: handler.stage === KeyCloakHandler.Loading ? "Loading your farm…" : "Signing in…"
            muted: true
            visible: !offline.active && handler.stage !== KeyCloakHandler.LoadFailed
            Layout.alignment: Qt.AlignHCenter
        }

        Spinner {
            visible: handler.stage === KeyCloakHandler.Loading
            Layout.alignment: Qt.AlignHCenter
        }

        Panel {
            id: offline

            active: false
            Layout.fillWidth: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceXL

                Notice {
                    title: "No connection"
                    text: "The sign-in did not go through. Check your internet connection; Tillora keeps trying."
                }

                Icon { id: turningIcon; name: "sync"; size: 40; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            }
        }

        ColumnLayout {
            spacing: Theme.spaceM
            visible: handler.stage === KeyCloakHandler.LoadFailed

            Notice {
                title: "Your farm could not be loaded"
                text: "You are signed in, but the server did not send your organization's data."
                Layout.bottomMargin: Theme.spaceM
            }

            Button { text: "Try again"; iconName: "refresh"; Layout.fillWidth: true; onClicked: handler.Retry() }
            Button { text: "Log out"; kind: Button.Quiet; Layout.fillWidth: true; onClicked: handler.LogOut() }
        }
    }
}
