import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Tasks
import Tillora.Toolkit

// The real task screens, with a button where the navigation bar would be.
DeveloperPage {
    id: root

    TaskFieldsSample { id: logic }

    Item { Layout.fillHeight: true }
    Item {
        parent: root
        anchors { fill: parent; topMargin: Theme.headerHeight }
        clip: true

        TaskScreens { id: screens; anchors { fill: parent; topMargin: -Theme.headerHeight } }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            text: enabled ? "Generate fields from the title" : "Open a task first"
            iconName: "auto_awesome"
            enabled: screens.details.active && !screens.details.page.isNewTask
            onClicked: logic.Generate()
        }
    }
}
