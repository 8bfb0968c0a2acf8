import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Tasks
import Tillora.Toolkit

Panel {
    id: root

    readonly property alias page: logic
    readonly property real fullHeight: parent?.height ?? 0

    active: false
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: opacity < 1 ? implicitHeight : fullHeight

    TaskFilterPage {
        id: logic
        assigneeListViewManager: assignees.manager
        facilityListViewManager: facilities.manager
        labelsListViewManager: labels.manager
        priorityMultipleListViewManager: priorities.manager
        calendarStartDateUIManager: startDate.manager
        calendarEndDateUIManager: endDate.manager
        animation: unfold
    }

    UIAnimationSequencer { id: unfold }
    AlphaAnimator { duration: 0.2 }
    HeightAnimator { startHeight: root.fullHeight - 64; endHeight: root.fullHeight; duration: 0.2 }

    function takeFocus() {
        content.takeFocus();
    }

    Page {
        id: content

        topInset: Theme.headerHeight
        bottomInset: Theme.navBarHeight + Theme.spaceL

        PageHeader {
            title: "Filter Tasks"
            onBack: logic.Close()

            Button { kind: Button.Quiet; text: "Clear"; visible: logic.clearFilterButton; onClicked: logic.Clear() }
        }

        ScrollView {
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceL

                FilterField {
                    label: "Assignee"
                    iconName: "person"
                    value: logic.selectedTaskAssigneeText
                    chosen: logic.hasAssignee
                    onClicked: sheet.show(assignees)
                }

                FilterField {
                    label: "Facility"
                    iconName: "agriculture"
                    value: logic.selectedTaskFacilityText
                    chosen: logic.hasFacility
                    onClicked: sheet.show(facilities)
                }

                RowLayout {
                    spacing: Theme.spaceM

                    DateField { id: startDate; label: "Start Date"; single: true; noStartDateText: "Any date" }
                    DateField { id: endDate; label: "End Date"; single: true; noStartDateText: "Any date" }
                }

                FilterField {
                    label: "Labels"
                    iconName: "label"
                    value: "Select Labels"
                    hasChips: logic.labelsCardContainer.count > 0
                    onClicked: sheet.show(labels)

                    Repeater {
                        model: logic.labelsCardContainer
                        delegate: ColoredChip { NumberAnimation on opacity { from: 0; to: 1; duration: 300 } }
                    }
                }

                FilterField {
                    label: "Priorities"
                    iconName: "flag"
                    value: "Select Priorities"
                    hasChips: logic.priorityCardContainer.count > 0
                    onClicked: sheet.show(priorities)

                    Repeater {
                        model: logic.priorityCardContainer
                        delegate: ColoredChip { NumberAnimation on opacity { from: 0; to: 1; duration: 300 } }
                    }
                }
            }
        }

        Button { text: "Apply"; Layout.fillWidth: true; onClicked: logic.Apply() }
    }

    Sheet {
        id: sheet

        AssigneePicker { id: assignees }
        FacilityPicker { id: facilities }
        LabelsPicker { id: labels }
        PriorityMultiplePicker { id: priorities }
    }
}
