import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit

// A form field for a range of dates or, with `single`, for one date. A tap opens the calendar.
Panel {
    id: root

    property string label
    // The calendar's heading, and the field's accessible name.
    property string title: label || (single ? "Date" : "Dates")
    property alias single: logic.isSingleSelection
    property alias noStartDateText: logic.noStartDateText
    property alias noEndDateText: logic.noEndDateText
    property alias closeOnSelectionComplete: logic.closeOnSelectionComplete
    readonly property alias manager: logic
    readonly property alias calendar: month
    readonly property alias startTracker: startText
    readonly property alias endTracker: endText

    component DateText: Label {
        textFormat: Text.StyledText // only the placeholders hold markup, and no text here comes from outside
        Layout.fillWidth: true
    }

    implicitWidth: 240
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ThemedCalendar { id: month }
    CalendarUIManager { id: logic; calendarController: month; calendarPanelObject: panel }
    TextFieldChangeTracker { id: startText; text: logic.startDateText }
    TextFieldChangeTracker { id: endText; text: logic.endDateText }

    Column {
        id: column
        width: root.width
        spacing: Theme.spaceXS

        Label { width: parent.width; text: root.label; font: Theme.label; muted: true; visible: text !== "" }
        Tappable {
            width: parent.width
            text: root.title
            color: Theme.surface
            borderColor: Theme.outline
            horizontalPadding: Theme.spaceM
            onClicked: logic.ToggleCalendarVisibility()

            contentItem: RowLayout {
                spacing: Theme.spaceS

                Icon { name: "event"; size: 20; color: Theme.textMuted }
                DateText { text: logic.startDateText; opacity: logic.startDateAlpha }
                Icon { name: "arrow_forward"; size: 16; color: Theme.textMuted; visible: !root.single }
                DateText { text: logic.endDateText; opacity: logic.endDateAlpha; visible: !root.single }
            }
        }
    }
    Panel {
        id: panel
        active: false

        SheetSurface {
            owner: panel
            onDismissed: logic.CloseCalendar()

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            SheetCard {
                title: root.title
                onCloseClicked: logic.CloseCalendar()

                Loader {
                    width: parent.width
                    active: panel.active
                    sourceComponent: MonthGrid { calendar: month }
                }
            }
        }
    }
}
