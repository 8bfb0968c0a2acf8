import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Tasks
import Tillora.Toolkit

Page {
    id: root

    readonly property alias page: logic

    active: false
    topInset: Theme.headerHeight
    bottomInset: Theme.navBarHeight
    sideMargin: 0

    TaskDashBoardPage {
        id: logic
        dailyEmptyState: noDailyTasks.logic
        allEmptyState: noTasks.logic
        taskCompleteBox: progress
        motion: listMotion
    }

    StickyScrollView { scrollRect: list }
    StickyScrollViewWrapper { id: sticky }

    TaskListMotion {
        id: listMotion
        stickyScrollView: sticky
        scrollRect: list
        createTaskButton: createMotion
        scrollChildIndexToStayAtTheTop: 1
        minContentHeight: list.height
    }

    ScrollView {
        id: list
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width

            Column {
                width: parent.width
                topPadding: Theme.spaceL
                bottomPadding: Theme.spaceS
                spacing: Theme.spaceM

                Column {
                    x: Theme.spaceL

                    Label { text: logic.weekdayText; font: Theme.label; color: Theme.accent }
                    Label { text: logic.dateText; font: Theme.display; Accessible.role: Accessible.Heading }
                }

                Panel {
                    x: Theme.spaceL
                    width: parent.width - 2 * x
                    active: false

                    TaskCompleteBox { id: progress }

                    Surface {
                        width: parent.width
                        color: Theme.accentSoft

                        contentItem: ColumnLayout {
                            spacing: Theme.spaceM

                            RowLayout {
                                Label { text: progress.headerText; font: Theme.label; Layout.fillWidth: true }
                                Label { text: progress.counterText; font: Theme.heading; color: Theme.accent }
                            }
                            ProgressBar { value: progress.percentComplete; color: Theme.tint(Theme.accent, 0.2); Layout.fillWidth: true }
                        }
                    }
                }

                ScrollView {
                    x: Theme.spaceL
                    width: parent.width - x
                    height: daily.height
                    horizontal: true
                    showsBar: false
                    endPadding: Theme.spaceL
                    visible: logic.dailyCards.count > 0

                    CardList { id: daily; horizontal: true; model: logic.dailyCards; delegate: DailyTaskCard {} }
                }

                EmptyStateCard { id: noDailyTasks; x: Theme.spaceL; width: parent.width - 2 * x; iconName: "today" }
            }

            Rectangle {
                id: statusBar
                width: parent.width
                height: Theme.target + 2 * Theme.spaceS
                color: Theme.background

                MouseArea { anchors.fill: parent } // the cards scroll behind the bar

                ScrollView {
                    anchors { left: parent.left; right: filterButton.left; rightMargin: Theme.spaceS; verticalCenter: parent.verticalCenter }
                    height: Theme.target
                    horizontal: true
                    showsBar: false
                    clip: true

                    Row {
                        leftPadding: Theme.spaceL + Theme.spaceXS
                        rightPadding: fade.width
                        spacing: Theme.spaceM

                        Repeater { model: logic.statusButtons; delegate: StatusButton {} }
                    }
                }

                Rectangle {
                    id: fade
                    anchors { right: filterButton.left; rightMargin: Theme.spaceS }
                    width: Theme.spaceXL
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: Theme.tint(Theme.background, 0) }
                        GradientStop { position: 1; color: Theme.background }
                    }
                }

                IconButton {
                    id: filterButton
                    anchors { right: parent.right; rightMargin: Theme.spaceL; verticalCenter: parent.verticalCenter }
                    text: "Filter"
                    iconName: "tune"
                    iconColor: logic.filtered ? Theme.textOnAccent : Theme.text
                    color: logic.filtered ? Theme.accent : Theme.surfaceRaised
                    radius: Theme.radius
                    onClicked: logic.FilterButtonClicked()
                }
            }

            // Fills the viewport at least, so that the bar keeps its place while a tab's tasks load.
            Item {
                x: Theme.spaceL
                width: parent.width - 2 * x
                height: Math.max(all.height + 2 * Theme.target, list.height - statusBar.height)

                CardList {
                    id: all
                    width: parent.width
                    spacing: Theme.spaceS
                    model: logic.allCards
                    delegate: AllTaskCard {}
                }

                EmptyStateCard { id: noTasks; width: parent.width; iconName: "task_alt" }
            }
        }

        Panel {
            parent: list
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spaceL }
            width: createButton.implicitWidth

            UIAnimationSequencer { id: createMotion }
            PositionAnimator { endPosition: Qt.point(0, -72); duration: 0.2 }
            HeightAnimator { startHeight: 56; endHeight: Theme.target; duration: 0.2 }

            Button {
                id: createButton
                implicitHeight: 56
                height: parent.height
                radius: Theme.radiusL
                text: "Create Task"
                iconName: "add"
                onClicked: logic.CreateTaskButtonClicked()
            }
        }
    }
}
