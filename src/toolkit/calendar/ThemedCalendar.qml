import QtQuick
import Tillora.Toolkit

// A calendar in the app's colours.
CalendarController {
    colors.defaultDayBackground: "transparent"
    colors.defaultDayText: Theme.text
    colors.todayBackground: Theme.surfaceRaised
    colors.todayText: Theme.accent
    colors.selectedStartEndBackground: Theme.accent
    colors.selectedStartEndText: Theme.textOnAccent
    colors.selectedRangeBackground: Theme.accentSoft
    colors.selectedRangeText: Theme.text
    colors.defaultOutline: "transparent"
    colors.todayOutline: Theme.accent
    colors.selectedOutline: Theme.accent
    colors.otherMonthDayBackground: "transparent"
    colors.otherMonthDayTextColor: Qt.darker(Theme.textMuted, 1.6)
    colors.eventMarkerColor: Theme.warning
}
