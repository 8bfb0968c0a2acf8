import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Toolkit

ContentPage {
    readonly property alias logic: page

    title: "New organization"
    canGoBack: page.backButtonContainer
    onBack: page.GoBack()

    actions: [
        Button { id: createOrganizationButton; text: "Create organization"; Layout.fillWidth: true; onClicked: page.Create() },
        Button {
            id: joinOrganizationButton
            text: "Join an organization"
            iconName: "group_add"
            kind: Button.Secondary
            Layout.fillWidth: true
            onClicked: page.OpenJoinPage()
        }
    ]

    CreateOrganizationPage {
        id: page
        selectedOrganizationNameText: fields.nameInput
        selectedDomainNameText: fields.domainInput
        uploadedOrganizationImage: fields.iconViewer
    }

    Paragraph {
        text: "An organization holds your facilities, tasks and team. Start your own, or join a public one."
        muted: true
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceXS
    }
    OrganizationFields { id: fields; form: page }
}
