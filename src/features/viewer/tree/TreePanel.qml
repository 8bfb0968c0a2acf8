import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Viewer

// The model tree, which slides in from the left.
Panel {
    id: root

    readonly property alias logic: tree

    anchors.fill: parent

    ModelHierarchyPanel { id: tree; panelRect: drawer; scrollView: list; rowHeight: Theme.target }

    ViewerDimmer { logic: tree; content: drawer; visible: drawer.visible }

    Rectangle {
        id: drawer
        x: (tree.slide - 1) * width
        width: Math.min(380, root.width - 88)
        height: root.height
        visible: tree.isOpen || tree.slide > 0
        opacity: tree.fade
        color: Theme.surface
        Accessible.role: Accessible.Tree

        InputBlocker {}
        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.outline }

        RowLayout {
            id: header
            x: Theme.spaceL
            width: parent.width - x - Theme.spaceS
            height: Theme.headerHeight
            spacing: 0

            Label { text: "Model tree"; font: Theme.title; Layout.fillWidth: true; Accessible.role: Accessible.Heading }
            IconButton {
                text: tree.allCollapsed ? "Expand all" : "Collapse all"
                iconName: tree.allCollapsed ? "unfold_more" : "unfold_less"
                onClicked: tree.ToggleCollapseAll()
            }
            IconButton {
                text: tree.allVisible ? "Hide all" : "Show all"
                iconName: tree.allVisible ? "visibility" : "visibility_off"
                onClicked: tree.ToggleAllVisibility()
            }
            IconButton { text: "Close"; iconName: "close"; iconColor: Theme.textMuted; onClicked: tree.Close() }
        }
        Divider { anchors.top: header.bottom; width: parent.width }

        ScrollView {
            id: list
            anchors { fill: parent; topMargin: header.height + 1; bottomMargin: tree.nodeSelected ? footer.height : 0 }
            padding: Theme.spaceS

            Item {
                id: rows
                width: parent.width
                height: tree.rowCount * tree.rowHeight

                Repeater {
                    model: tree.views

                    TreeRow { width: rows.width; height: tree.rowHeight }
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.target + 2 * Theme.spaceM
            visible: tree.nodeSelected

            Divider { width: parent.width }
            SelectionBar { logic: tree; anchors { fill: parent; leftMargin: Theme.spaceS; rightMargin: Theme.spaceM } }
        }
    }
}
