import QtQuick
import Tillora.Organizations
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    z: Theme.layerContent

    CreateOrganizationScenePanelManager { createOrganizationPage: create.logic; inviteOrganizationMembersPage: invite.logic }

    CreateOrganizationView {
        id: create
        logic.joinOrganizationPage: join.logic
        enabled: !join.visible && !invite.visible // the keyboard stays out of what they cover
    }
    JoinOrganizationView { id: join }
    InviteMembersView { id: invite }
}
