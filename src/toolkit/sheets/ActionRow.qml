import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// A row of a sheet's menu. Declare its action inside it, or handle `onClicked`.
Tappable {
    id: root

    default property SheetAction sheetAction
    property string iconName
    property string description
    property bool destructive: false

    width: parent.width
    horizontalPadding: Theme.spaceM
    verticalPadding: Theme.spaceS
    enabled: !sheetAction || sheetAction.interactable
    onClicked: sheetAction?.HandleClick()

    contentItem: RowLayout {
        spacing: Theme.spaceM

        IconBadge { iconName: root.iconName; tone: root.destructive ? Theme.danger : Theme.accent }
        ColumnLayout {
            spacing: 0

            Label { text: root.text; color: root.destructive ? Theme.danger : Theme.text; Layout.fillWidth: true }
            Label { text: root.description; font: Theme.caption; muted: true; visible: text !== ""; Layout.fillWidth: true }
        }
    }
}
