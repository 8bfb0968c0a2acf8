import QtQuick
import QtQuick.Layouts
import Tillora.Facilities
import Tillora.Runtime
import Tillora.Sensors
import Tillora.Tasks
import Tillora.Toolkit

ContentPage {
    id: root

    readonly property alias logic: page

    active: false
    title: "Facility"
    onBack: page.OnBackButtonClicked()

    FacilityDashboardLogic {
        id: page
        facilityText: nameInput
        descriptionText: description
        anchorGroupManager: spaceChoice
        anchorGroupCalibrationManager: calibrationChoice
        popupController: sheet.controller
        facilitySpaceOperationsPaneltoShow: operations
        spaceCardContainer: spaces.container
        sensorCardContainer: sensors.container
        mainContentContainer: root
        normalViewMode: normalView
        workerViewMode: workerView
        workerTaskPannel: dailyTasks.panel
        workerViewTabContainer: tabs
    }
    AnchorGroupManagerUI { id: spaceChoice; listViewManager: spacePicker.manager }
    AnchorGroupManagerUI { id: calibrationChoice; listViewManager: calibrationPicker.manager }

    Surface {
        padding: Theme.spaceXS
        bottomPadding: Theme.spaceL
        Layout.fillWidth: true

        contentItem: ColumnLayout {
            spacing: 0

            ValidatedTextBox {
                id: nameInput
                accessibleName: "Facility name"
                placeholder: "Facility name"
                font: Theme.title
                flat: true
                enabled: normalView.active
                validator.maxLength: FacilityLimits.name
                validator.minNonWhiteSpaceChars: 1

                EditedText {}
                KeyboardAdjuster { objectToMove: root.scrollView }
                Binding { target: nameInput.editor; property: "rightPadding"; value: Theme.target }
                Icon {
                    x: nameInput.width - Theme.target
                    width: Theme.target
                    height: Theme.target
                    name: "edit"
                    size: 18
                    color: Theme.textMuted
                    visible: nameInput.enabled && !nameInput.editing
                }
            }
            ValidatedTextBox {
                id: description
                accessibleName: "Facility description"
                placeholder: "Add a description"
                textColor: editing ? Theme.text : Theme.textMuted
                flat: true
                active: normalView.active
                validator.minLength: 0
                validator.maxLength: FacilityLimits.description

                EditedText {}
                KeyboardAdjuster { objectToMove: root.scrollView }
            }
            Chip { text: page.facilityTypeText; Layout.leftMargin: Theme.spaceM; Layout.topMargin: Theme.spaceXS }
        }
    }

    Panel {
        id: normalView
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.spaceM

            SpaceList { id: spaces; title: "Spaces" }
            CardSection { id: sensors; title: "Sensors"; emptyIcon: "sensors_off"; delegate: SensorCardView {} }
            Button {
                text: "Delete facility"
                iconName: "delete"
                kind: Button.Quiet
                textColor: Theme.danger
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spaceS
                onClicked: page.DeleteFacilityCall()
            }
        }
    }

    Panel {
        id: workerView
        active: false
        Layout.fillWidth: true

        WorkerViewFacilityTabContainer { id: tabs; spacesTab: spacesTab; taskTab: taskTab }

        ColumnLayout {
            width: parent.width
            spacing: Theme.spaceM

            SegmentedTabs { titles: ["Spaces", "Today's tasks"]; current: tabs.currentTab; onPicked: index => tabs.SelectTab(index) }
            Panel {
                id: spacesTab
                Layout.fillWidth: true

                SpaceList { width: parent.width }
            }
            Panel {
                id: taskTab
                Layout.fillWidth: true

                WorkerTaskView { id: dailyTasks; width: parent.width }
            }
        }
    }

    Sheet {
        id: sheet

        SpaceOperationsPage { id: operations; title: page.chosenSpaceName }
        AnchorGroupPicker { id: spacePicker }
        AnchorGroupPicker { id: calibrationPicker }
    }
}
