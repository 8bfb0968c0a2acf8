import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Toolkit

// A choice in a row of equal tiles. The selected one grows, so leave the row some room at its ends.
Card {
    id: root

    readonly property alias card: logic
    property string iconName
    property color selectedOutlineColor: Theme.accent
    property color selectedCardColor: Theme.accentSoft
    property color unselectedOutlineColor: Theme.textMuted
    property color unselectedCardColor: Theme.surface
    property color tone: logic.isSelected ? selectedOutlineColor : unselectedOutlineColor

    color: logic.isSelected ? selectedCardColor : unselectedCardColor
    borderColor: Theme.tint(tone, 0.5)
    scale: logic.isSelected ? 1.1 : 1
    horizontalPadding: Theme.spaceXS
    Accessible.checked: logic.isSelected
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    onClicked: logic.Click()

    Behavior on tone { ColorAnimation { duration: 200 } }
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on scale { NumberAnimation { duration: 200 } }

    FacilityOptionCard { id: logic }

    contentItem: ColumnLayout {
        spacing: Theme.spaceS

        Icon { name: root.iconName; size: 32; color: root.tone; Layout.alignment: Qt.AlignHCenter }
        Label { text: root.text; font: Theme.caption; color: root.tone; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
