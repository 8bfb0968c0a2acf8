import QtQuick
import Tillora.Facilities
import Tillora.Organizations
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    z: Theme.layerContent

    OrganizationView {
        enabled: !edit.visible && !facility.showing && !newFacility.showing // the keyboard stays out of what they cover
        logic.editOrganizationPanel: edit.logic
        logic.facilityDashboard: facility.logic
        logic.createFacilityPanel: newFacility.logic
    }
    EditOrganizationView { id: edit }
    FacilityPages { id: facility }
    CreateFacilityView { id: newFacility }
}
