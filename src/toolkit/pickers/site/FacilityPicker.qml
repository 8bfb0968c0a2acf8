import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Facility"
    emptyText: "No facilities yet"
    list: logic

    FacilityListViewManager { id: logic; defaultFacilityIcon: "agriculture" }
}
