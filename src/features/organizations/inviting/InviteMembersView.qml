import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Toolkit

ContentPage {
    id: root

    readonly property alias logic: page
    readonly property int count: page.selectedEmailsList.length

    active: false
    title: "Invite members"
    canGoBack: false

    actions: [
        Button {
            id: sendButton
            text: "Send invitations"
            iconName: "send"
            visible: root.count > 0
            Layout.fillWidth: true
            onClicked: page.InviteOrganizationMembers()
        },
        Button { id: skipButton; text: "Skip"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: page.SwitchToOrganizationScene() }
    ]

    InviteOrganizationMembersPage { id: page; selectedEmailText: address; rotationIcon: fold }
    UIRotationAnimator { id: fold; target: chevron; endRotation: Qt.vector3d(0, 0, 180); shortestWay: false }

    Paragraph { text: "Add the people you work with, one address at a time."; muted: true; Layout.fillWidth: true }

    RowLayout {
        spacing: Theme.spaceS

        ValidatedTextBox {
            id: address
            placeholder: "name@myfarm.example"
            accessibleName: "E-mail address"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            validator { validationType: InputFieldValidator.Email; maxLength: 254 }
            onSubmitted: page.AddEmailToContainer()
        }
        Button {
            id: addEmailButton
            text: "Add"
            iconName: "add"
            kind: Button.Secondary
            Layout.alignment: Qt.AlignTop
            onClicked: page.AddEmailToContainer()
        }
    }

    Surface {
        id: inviteMembersPanel
        padding: Theme.spaceXS
        visible: root.count > 0
        Layout.fillWidth: true

        contentItem: ColumnLayout {
            spacing: 0

            Tappable {
                id: invitedMembersPanelButton
                text: "To be invited"
                horizontalPadding: Theme.spaceM
                Layout.fillWidth: true
                onClicked: page.ToggleInviteMembersPanel()

                contentItem: RowLayout {
                    spacing: Theme.spaceS

                    Label { text: "To be invited"; font: Theme.heading }
                    Chip { text: root.count }
                    Item { Layout.fillWidth: true }
                    Icon { id: chevron; name: "expand_more"; color: Theme.textMuted }
                }
            }

            ColumnLayout {
                id: emailContainer
                spacing: Theme.spaceM
                visible: page.isInvitedMembersPanelOpen
                Layout.margins: Theme.spaceM
                Layout.topMargin: Theme.spaceXS

                Repeater {
                    model: page.selectedEmailsList

                    InvitedMemberBox {
                        required property string modelData

                        contextText: modelData
                    }
                }
            }
        }
    }
}
