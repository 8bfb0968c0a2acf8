import QtQuick
import QtQuick.Layouts
import Tillora.Shell
import Tillora.Toolkit

// An organization's icon, name and owner in a row. What is declared in it follows them.
RowLayout {
    id: root

    required property OrganizationDisplay organization

    spacing: Theme.spaceM

    OrganizationIcon { organization: root.organization }

    ColumnLayout {
        spacing: 2

        Label { text: root.organization?.organizationNameText ?? ""; font: Theme.heading; Layout.fillWidth: true }
        Label { text: root.organization?.ownerText ?? ""; font: Theme.caption; muted: true; Layout.fillWidth: true }
    }
}
