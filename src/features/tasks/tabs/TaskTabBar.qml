import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The four tabs of the details page.
Item {
    id: root

    required property TaskTabManager manager
    // The tab of the panel open last, which takes the focus that falls out of a closing panel.
    property Item lastPanelTab: null

    function takeFocus() {
        lastPanelTab?.forceActiveFocus(Qt.TabFocusReason);
    }

    component Tab: Tappable {
        id: tab

        required property bool current

        radius: Theme.radiusS
        horizontalPadding: Theme.spaceXS
        Layout.fillWidth: true
        Accessible.role: Accessible.PageTab
        Accessible.selected: current

        contentItem: Label {
            text: tab.text
            font: Theme.label
            color: tab.current ? Theme.accent : Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 3
            radius: 1.5
            color: Theme.accent
            visible: tab.current
        }
    }

    implicitHeight: Theme.target

    Connections {
        target: root.manager

        function onChanged() {
            const open = [null, attachmentsTab, commentsTab, subtasksTab][root.manager.currentTab];
            if (open)
                root.lastPanelTab = open;
        }
    }

    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        // While no panel is open it only marks where the user is, so that the others keep their places.
        Tab {
            text: "Details"
            current: root.manager.currentTab === TaskTabManager.Details
            enabled: root.manager.detailsButton
            opacity: 1
            onClicked: root.manager.DetailsButtonClicked()
        }
        Tab {
            id: attachmentsTab
            text: "Attachments"
            current: root.manager.currentTab === TaskTabManager.Attachments
            onClicked: root.manager.AttachmentsButtonClicked()
        }
        Tab {
            id: commentsTab
            text: "Comments"
            current: root.manager.currentTab === TaskTabManager.Comments
            onClicked: root.manager.CommentsButtonClicked()
        }
        Tab {
            id: subtasksTab
            text: "Subtasks"
            current: root.manager.currentTab === TaskTabManager.Subtasks
            onClicked: root.manager.SubtaskButtonClicked()
        }
    }
}
