import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit
import Tillora.Widgets

// One task: its fields, steps and labels, below the panels of the attachments, comments and subtasks.
Page {
    id: root

    readonly property alias page: logic

    active: false
    topInset: Theme.headerHeight + drop.implicitHeight
    bottomInset: Theme.navBarHeight
    spacing: 0

    TaskDetailsPage {
        id: logic

        title: titleText
        description: descriptionText
        dates: fields.dates
        statusManager: fields.status
        priorityManager: fields.priority
        assigneeManager: fields.assignee
        facilityManager: fields.facility
        stepManager: steps.manager
        labelManager: labels.manager
        tabManager: tabs
        commentPanel: comments.logic
        bottomBar: options.bottomBar
        alphaAnimator: fade
        heightAnimator: rise
        onFilled: scroll.offset = 0
    }
    AlphaAnimator { id: fade; duration: 0.2 }
    HeightAnimator { id: rise; target: drop; startHeight: 32; endHeight: 0; duration: 0.2 }
    TaskTabManager { id: tabs; attachmentsPanel: attachments.logic; commentPanel: comments.logic; subtaskPanel: subtasks.logic }

    // The gap above the page, which closes as it rises into place.
    Item { id: drop; visible: false }

    PageHeader {
        title: logic.taskIdText
        onBack: logic.Close()

        IconButton {
            text: "AI suggestion"
            iconName: "auto_awesome"
            iconColor: Theme.accent
            visible: logic.aiButton
            onClicked: logic.AISuggestionButtonClicked()
        }
        IconButton {
            text: "Task options"
            iconName: "more_vert"
            enabled: !logic.isNewTask
            Layout.rightMargin: -Theme.spaceM
            onClicked: options.open()
        }
    }
    TaskTabBar { id: tabBar; manager: tabs; visible: !logic.isNewTask; Layout.fillWidth: true }
    // It reaches into the page's margins, where the scroll bars run.
    Item {
        clip: true
        Layout.leftMargin: -Theme.spaceL
        Layout.rightMargin: -Theme.spaceL
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            id: scroll

            anchors.fill: parent
            padding: Theme.spaceL
            visible: tabs.currentTab === TaskTabManager.Details || !attachments.logic.isPanelOpen

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceS

                CardList {
                    model: logic.parentCards
                    buildAll: true
                    visible: logic.parentCards.count > 0
                    delegate: RelatedTaskCard { relation: "Parent task" }
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: 0

                    ValidatedTextBox {
                        id: titleField

                        accessibleName: "Task title"
                        placeholder: "What needs doing?"
                        font: Theme.title
                        flat: !logic.isNewTask
                        enabled: !logic.creating
                        characterLimit: 255
                        validator { minLength: 2; maxLength: 10000; minNonWhiteSpaceChars: 2 }

                        EditedText { id: titleText }
                        InputFieldSelectionLogic { id: titleSelection }
                    }
                    IconButton {
                        text: "Edit title"
                        iconName: "edit"
                        iconSize: 20
                        iconColor: Theme.textMuted
                        visible: !logic.isNewTask && !titleField.editing
                        Layout.alignment: Qt.AlignTop
                        onClicked: titleSelection.EnableInputField()
                    }
                }
                Button {
                    text: logic.creating ? "Creating…" : "Create task"
                    kind: enabled ? Button.Primary : Button.Secondary
                    visible: logic.isNewTask
                    enabled: titleField.validator.valid && !logic.creating
                    Layout.fillWidth: true
                    onClicked: titleText.Commit()
                }
                Paragraph {
                    text: "Give it a title first. The assignee, dates, steps and labels come next."
                    font: Theme.caption
                    muted: true
                    visible: logic.isNewTask
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    spacing: Theme.spaceS
                    visible: !logic.isNewTask

                    ValidatedTextBox {
                        accessibleName: "Description"
                        placeholder: "Add a description"
                        multiline: true
                        minimumLines: 2
                        characterLimit: 20000
                        validator { minLength: 0; maxLength: 1000000 }

                        EditedText { id: descriptionText }
                        KeyboardAdjuster { objectToMove: scroll }
                    }
                    TaskFieldsSection { id: fields }
                    StepsSection { id: steps; viewport: scroll; manager.onAddingStep: tabs.ResetTabs() }
                    LabelsSection { id: labels }
                }
            }
        }
        AttachmentsView { id: attachments; page: logic; onFocusDropped: tabBar.takeFocus() }
        CommentsView { id: comments; page: logic; onFocusDropped: tabBar.takeFocus() }
        SubtasksView { id: subtasks; onAddRequested: options.addSubtask(); onFocusDropped: tabBar.takeFocus() }
        BackHandler { enabled: tabs.detailsButton; onBack: tabs.DetailsButtonClicked() }
    }

    TaskOptionsSheet {
        id: options

        steps: steps.manager
        onDashboardRequested: logic.Close()
        onNotesRequested: if (tabs.currentTab !== TaskTabManager.Comments) tabs.CommentsButtonClicked()
        onCalendarRequested: fields.openCalendar()
    }
}
