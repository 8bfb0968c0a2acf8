import QtQuick
import Tillora.Organizations
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    z: Theme.layerContent

    OrganizationView { logic.editOrganizationPanel: edit.logic }
    EditOrganizationView { id: edit }
}
