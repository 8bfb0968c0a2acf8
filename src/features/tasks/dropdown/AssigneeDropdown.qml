import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

Dropdown {
    id: root

    readonly property alias logic: members

    model: members.items
    currentIndex: members.selectedIndex
    Accessible.name: "Assignee"
    onModelChanged: currentIndex = Qt.binding(() => members.selectedIndex) // a new model would select its first row
    onActivated: index => members.Select(index)

    contentItem: RowLayout {
        spacing: Theme.spaceS

        Icon { name: members.selectedIcon; size: 20; color: Theme.textMuted; visible: name !== "" }
        Label { text: members.selectedText; muted: members.selectedIndex < 0; Layout.fillWidth: true }
        Icon { name: root.popup.visible ? "expand_less" : "expand_more"; color: Theme.textMuted }
    }

    DropdownLogic { id: members; memberIcon: "person"; originalDefaultIcon: "person_search" }
}
