import QtQuick
import QtQuick.Layouts
import Tillora.Organizations
import Tillora.Shell
import Tillora.Toolkit

ContentPage {
    readonly property alias logic: page

    active: false
    title: "Public organizations"
    onBack: page.GoBack()

    JoinOrganizationPageLogic { id: page; emptyStateCardLogic: nothing.logic }

    Paragraph { text: "These are open to everyone. For a private one, ask a member to invite you."; muted: true; Layout.fillWidth: true }
    EmptyStateCard { id: nothing; iconName: "public" }

    CardList {
        model: page.cardContainer
        Layout.fillWidth: true

        delegate: Surface {
            id: row

            required property var card

            padding: Theme.spaceM

            contentItem: OrganizationSummary {
                organization: row.card

                Button { text: "Join"; Accessible.name: "Join " + row.card.organizationNameText; onClicked: row.card.Join() }
            }
        }
    }
}
