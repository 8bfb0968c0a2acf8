import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Shell
import Tillora.Toolkit

// The head of the dashboard: which organization this is, and whose.
Surface {
    id: root

    required property OrganizationDashboard dashboard

    background: Rectangle {
        radius: Theme.radiusL
        border.color: Theme.tint(Theme.accent, 0.25)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accentSoft }
            GradientStop { position: 1; color: Theme.surface }
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spaceM

        RowLayout {
            spacing: Theme.spaceM

            OrganizationIcon { organization: root.dashboard; size: 60 }
            ColumnLayout {
                spacing: 2

                Paragraph { text: root.dashboard.organizationNameText; font: Theme.title; maximumLineCount: 2; Layout.fillWidth: true; Accessible.role: Accessible.Heading }
                Label { text: root.dashboard.ownerText; font: Theme.caption; muted: true; Layout.fillWidth: true }
            }
            IconButton {
                id: updateOrganizationButton
                text: "Edit organization"
                iconName: "edit"
                iconSize: 22
                color: Theme.hover
                visible: root.dashboard.isOwner
                onClicked: root.dashboard.UpdateOrganization()
            }
        }

        Paragraph { text: root.dashboard.description; muted: true; maximumLineCount: 3; visible: text !== ""; Layout.fillWidth: true }
        Chip {
            text: root.dashboard.isPublic ? "Public" : "Private"
            iconName: root.dashboard.isPublic ? "public" : "lock"
            tone: root.dashboard.isPublic ? Theme.info : Theme.accent
        }
    }
}
