import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Toolkit

ContentPage {
    readonly property alias logic: panel

    active: false
    title: "Edit organization"
    onBack: panel.OnBackButtonClicked()

    actions: Button { text: "Save changes"; Layout.fillWidth: true; onClicked: panel.CallUpdateOrganization() }

    UpdateOrganizationPanel {
        id: panel
        selectedOrganizationNameText: fields.nameInput
        selectedDomainNameText: fields.domainInput
        selectedOrganizationDescriptionText: description
        uploadedOrganizationImage: fields.iconViewer
    }

    OrganizationFields {
        id: fields
        form: panel
        // An organization that was made elsewhere may have no domain.
        Component.onCompleted: domainInput.validator.minLength = 0

        TextBox { id: description; label: "Description"; placeholder: "What you grow, and where"; multiline: true; minimumLines: 3 }
    }
}
