import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Organizations
import Tillora.Session
import Tillora.Toolkit

ContentPage {
    id: root

    readonly property alias logic: page

    canGoBack: false

    OrganizationDashboard {
        id: page
        memberListViewManager: members.manager
        popupController: sheet.controller
        emptyStateCardLogic: nothing.logic
    }

    OrganizationBanner { dashboard: page; Layout.fillWidth: true; Layout.topMargin: Theme.spaceL }

    RowLayout {
        spacing: Theme.spaceM

        CountTile {
            id: membersPanelButton
            text: "Team members"
            iconName: "groups"
            count: page.organizationMemberTxt
            onClicked: sheet.show(members)
        }
        CountTile {
            text: page.tasksPanelButton ? "Total tasks" : "Active tasks"
            iconName: "assignment"
            tone: Theme.warning
            count: page.organizationTasksNumberTxt
            enabled: page.tasksPanelButton
            onClicked: page.OpenTasksPanel()
        }
    }

    RowLayout {
        SectionTitle { text: "Facilities" }
        Button { text: "New facility"; iconName: "add"; kind: Button.Quiet; visible: page.createFacilityButton; onClicked: page.CreateFacility() }
    }

    EmptyStateCard { id: nothing; iconName: "agriculture" }
    CardList {
        model: page.facilityCardContainer
        columns: width > 560 ? 2 : 1
        delegate: FacilityCard {}
        Layout.fillWidth: true
    }

    Button {
        text: page.isOwner ? "Delete organization" : "Leave organization"
        iconName: page.isOwner ? "delete" : "logout"
        kind: Button.Quiet
        textColor: Theme.danger
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceS
        onClicked: page.isOwner ? page.DeleteOrganization() : page.LeaveOrganization()
    }

    Sheet {
        id: sheet

        MemberPicker {
            id: members

            ActionRow { iconName: "person_add"; text: "Invite member"; ButtonInviteOrganizationMember {} }
        }
    }
}
