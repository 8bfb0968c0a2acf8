import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Space"
    emptyText: "No spaces yet"
    list: logic

    AnchorGropuListViewManager { id: logic; defaultIcon: "view_in_ar" }
}
