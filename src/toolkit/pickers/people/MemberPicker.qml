import QtQuick
import Tillora.Toolkit

PickerPage {
    readonly property alias manager: logic

    title: "Members"
    emptyText: "No members yet"
    list: logic

    MemberListViewManager {
        id: logic
        defaultUserIcon: "person"
        crownIcon: "workspace_premium"
        crownColor: Theme.warning
    }
}
