import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Toolkit

DeveloperPage {
    id: root

    Paragraph { text: "Creates a facility in the current organization."; muted: true; Layout.fillWidth: true }
    Button { text: "Open the form"; Layout.fillWidth: true; onClicked: form.open() }
    Item { Layout.fillHeight: true }

    CreateFacilityView { id: form; parent: root; z: 1; topInset: 0; bottomInset: 0 }
}
