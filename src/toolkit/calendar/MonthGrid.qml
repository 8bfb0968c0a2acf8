import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// The month that a `CalendarController` shows, with its title and the buttons that turn it.
Column {
    id: root

    required property CalendarController calendar
    readonly property real cellWidth: width / 7

    RowLayout {
        width: root.width

        IconButton { text: "Previous month"; iconName: "chevron_left"; onClicked: root.calendar.ChangeMonth(-1) }
        Label { text: root.calendar.monthYearText; font: Theme.heading; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        IconButton { text: "Next month"; iconName: "chevron_right"; onClicked: root.calendar.ChangeMonth(1) }
    }
    Row {
        Repeater {
            model: root.calendar.weekdayHeaders

            Label {
                required property string modelData

                width: root.cellWidth
                height: Theme.spaceXL + Theme.spaceS
                text: modelData
                font: Theme.caption
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // The days are one stop for Tab: the day last focused, else a chosen date or today; the arrows move between them.
    Grid {
        id: cells

        property int lastFocused: -1
        readonly property int tabStop: {
            const days = root.calendar.dayCells;
            if (lastFocused >= 0 && days[lastFocused].interactable)
                return lastFocused;
            const marked = days.findIndex(day => day.bold);
            return marked >= 0 ? marked : days.findIndex(day => day.interactable);
        }

        function move(from: int, by: int) {
            const target = days.itemAt(from + by);
            if (target?.enabled)
                target.forceActiveFocus(Qt.TabFocusReason);
        }

        columns: 7

        Repeater {
            id: days

            model: root.calendar.dayCells

            DayCell {
                required property var modelData
                required property int index

                width: root.cellWidth
                day: modelData
                focusPolicy: index === cells.tabStop ? Qt.TabFocus : Qt.NoFocus
                onActiveFocusChanged: if (activeFocus) cells.lastFocused = index
                Keys.onLeftPressed: cells.move(index, -1)
                Keys.onRightPressed: cells.move(index, 1)
                Keys.onUpPressed: cells.move(index, -7)
                Keys.onDownPressed: cells.move(index, 7)
            }
        }
    }
}
