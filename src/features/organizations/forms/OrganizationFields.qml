import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Toolkit

// The inputs of an `OrganizationForm`. What is declared in it follows the domain.
ColumnLayout {
    id: root

    required property OrganizationForm form
    default property alias more: inputs.data
    readonly property alias nameInput: nameBox
    readonly property alias domainInput: domainBox
    readonly property alias iconViewer: viewer

    spacing: Theme.spaceL

    data: [
        SmartImageViewer { id: viewer },
        Card {
            id: uploadOrganizationImageButton
            text: "Choose an icon"
            padding: Theme.spaceM
            Layout.fillWidth: true
            onClicked: root.form.UploadOrganizationImage()

            contentItem: RowLayout {
                spacing: Theme.spaceL

                Picture {
                    id: preview
                    viewer: viewer
                    radius: Theme.radius
                    placeholderIcon: "add_photo_alternate"
                    failedIcon: placeholderIcon
                    Accessible.name: ready ? "Icon preview" : ""
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                }
                ColumnLayout {
                    spacing: 2

                    Label { text: preview.ready ? "Change the icon" : "Add an icon"; font: Theme.heading; Layout.fillWidth: true }
                    Paragraph { text: "A square picture works best"; font: Theme.caption; muted: true; Layout.fillWidth: true }
                }
                Icon { name: "upload"; color: Theme.accent }
            }
        },
        ColumnLayout {
            id: inputs
            spacing: Theme.spaceL

            ValidatedTextBox {
                id: nameBox
                label: "Organization name"
                placeholder: "What your farm or team is called"
                validator { maxLength: 100; minNonWhiteSpaceChars: 2 }
            }
            ValidatedTextBox {
                id: domainBox
                label: "Domain"
                placeholder: "myfarm.example"
                inputMethodHints: Qt.ImhUrlCharactersOnly
                validator.maxLength: 253
            }
        },
        Surface {
            padding: Theme.spaceXS
            bottomPadding: Theme.spaceM
            Layout.fillWidth: true

            contentItem: ColumnLayout {
                spacing: 0

                Toggle {
                    id: switchManager
                    text: "Public organization"
                    on: root.form.isPublic
                    horizontalPadding: Theme.spaceM
                    Layout.fillWidth: true
                    onClicked: root.form.isPublic = !on
                }
                Paragraph {
                    text: root.form.isPublic ? "Anyone can find and join it." : "Only people you invite can join it."
                    font: Theme.caption
                    muted: true
                    leftPadding: Theme.spaceM
                    Layout.fillWidth: true
                }
            }
        }
    ]
}
