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
    Grid {
        columns: 7

        Repeater {
            model: root.calendar.dayCells

            DayCell {
                required property var modelData

                width: root.cellWidth
                day: modelData
            }
        }
    }
}
