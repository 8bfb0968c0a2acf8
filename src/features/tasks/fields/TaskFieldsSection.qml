import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The status, priority, assignee, facility and dates of the open task, with their pickers.
GridLayout {
    id: root

    readonly property alias status: statusEditor
    readonly property alias priority: priorityEditor
    readonly property alias assignee: assigneeEditor
    readonly property alias facility: facilityEditor
    readonly property alias dates: datesEditor

    function openCalendar() {
        dateField.manager.OpenCalendar();
    }

    columns: 2
    columnSpacing: Theme.spaceS
    rowSpacing: Theme.spaceS

    StatusManagerUI { id: statusEditor; listViewManager: statusPicker.manager }
    PriorityManagerUI { id: priorityEditor; listViewManager: priorityPicker.manager }
    AssigneeManagerUI { id: assigneeEditor; listViewManager: assigneePicker.manager }
    FacilityManagerUI { id: facilityEditor; listViewManager: facilityPicker.manager }
    TaskDatesEditor {
        id: datesEditor
        calendar: dateField.manager
        startTracker: dateField.startTracker
        endTracker: dateField.endTracker
    }

    TaskFieldTile { text: "Status"; iconName: "donut_large"; editor: statusEditor; onClicked: sheet.show(statusPicker) }
    TaskFieldTile {
        text: "Priority"
        iconName: priorityEditor.priorityImage
        tone: priorityEditor.priorityColor
        editor: priorityEditor
        onClicked: sheet.show(priorityPicker)
    }
    TaskFieldTile { text: "Assignee"; iconName: "person"; editor: assigneeEditor; onClicked: sheet.show(assigneePicker) }
    TaskFieldTile { text: "Facility"; iconName: "home_work"; editor: facilityEditor; onClicked: sheet.show(facilityPicker) }
    DateField { id: dateField; title: "Dates"; Layout.columnSpan: 2 }

    Sheet {
        id: sheet

        StatusPicker { id: statusPicker }
        PriorityPicker { id: priorityPicker; manager.allowDeselectInSingleMode: false }
        AssigneePicker { id: assigneePicker }
        FacilityPicker { id: facilityPicker }
    }
}
