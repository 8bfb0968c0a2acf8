import QtQuick
import Tillora.Toolkit

// A sheet page with a picker's rows. What is declared in it, such as an `ActionRow`, stays below the list.
SheetPanel {
    id: root

    required property ListViewManager list
    property string emptyText: "Nothing to choose from"
    readonly property int rowHeight: Theme.target + Theme.spaceS

    LoadFailureNote { width: parent.width; load: root.list.load }
    EmptyState { width: parent.width; text: root.emptyText; visible: root.list.count === 0 && !root.list.load.failed }
    ListView {
        id: view

        width: parent.width
        // By the count, so that the sheet knows its height before any row is built.
        height: Math.min(root.list.count * (root.rowHeight + spacing), root.roomToScroll)
        spacing: Theme.spaceXS
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false // the rows take the arrows, and keep the focus
        model: root.list.listView
        Accessible.role: Accessible.List

        function focusRow(index: int) {
            if (index < 0 || index >= count)
                return;
            positionViewAtIndex(index, ListView.Contain);
            (itemAtIndex(index) as PickerRow)?.takeFocus();
        }

        delegate: PickerRow {
            required property int index

            width: view.width
            rowHeight: root.rowHeight
            onPicked: root.list.listView.Click(index)
            onUnfolded: root.list.listView.ClickAccessory(index)
            onFocused: view.positionViewAtIndex(index, ListView.Contain)
            onStepped: by => view.focusRow(index + by)
        }

        Rectangle {
            x: view.width - width
            y: view.visibleArea.yPosition * (view.height - height) / Math.max(0.001, 1 - view.visibleArea.heightRatio)
            parent: view
            width: Theme.spaceXS
            height: Math.max(Theme.spaceXL, view.visibleArea.heightRatio * view.height)
            radius: width / 2
            color: Theme.tint(Theme.textMuted, 0.5)
            visible: view.contentHeight > view.height
        }
    }
}
