import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

Surface {
    id: root

    required property var card

    component Heading: Label {
        font: Theme.label
        muted: true
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }

    padding: 0

    contentItem: ColumnLayout {
        spacing: 0

        Tappable {
            text: root.card.taskTitleText
            padding: Theme.spaceL
            bottomPadding: Theme.spaceS
            Layout.fillWidth: true
            onClicked: root.card.ToggleExpand()

            contentItem: ColumnLayout {
                spacing: Theme.spaceXS

                RowLayout {
                    spacing: Theme.spaceM

                    IconBadge { iconName: root.card.taskPriorityImage; tone: root.card.priorityColor }
                    Paragraph { text: root.card.taskTitleText; font: Theme.heading; maximumLineCount: root.card.isExpanded ? 12 : 2; Layout.fillWidth: true }
                    Icon { name: root.card.isExpanded ? "expand_less" : "expand_more"; color: Theme.textMuted }
                }

                RowLayout {
                    TaskFact { iconName: "event"; text: root.card.dueDateText; Layout.fillWidth: true }

                    Button {
                        kind: Button.Secondary
                        text: root.card.statusText
                        iconName: "donut_large"
                        topInset: Theme.spaceXS
                        bottomInset: Theme.spaceXS
                        radius: height / 2
                        Accessible.name: "Status of " + root.card.taskTitleText
                        Layout.maximumWidth: 200
                        onClicked: root.card.OnStatusButtonClicked()
                    }
                }
            }
        }

        ColumnLayout {
            visible: root.card.isExpanded
            spacing: Theme.spaceM
            Layout.margins: Theme.spaceL
            Layout.topMargin: Theme.spaceXS

            Divider {}

            ColumnLayout {
                spacing: Theme.spaceXS

                Heading { text: "Description" }
                Paragraph { text: root.card.descriptionText; Layout.fillWidth: true }
            }

            ColumnLayout {
                visible: root.card.stepCards.count > 0
                spacing: 0

                Divider { Layout.bottomMargin: Theme.spaceM }
                Heading { text: "Steps" }
                Repeater { model: root.card.stepCards; delegate: WorkerStepRow {} }
            }

            ColumnLayout {
                visible: root.card.findingCards.count > 0
                spacing: 0

                Divider {}

                Tappable {
                    text: "Findings"
                    radius: Theme.radiusS
                    Layout.fillWidth: true
                    onClicked: root.card.ToggleFindingsExpand()

                    contentItem: RowLayout {
                        Heading { text: "Findings" }
                        Icon {
                            name: "chevron_right"
                            color: Theme.textMuted
                            rotation: root.card.isFindingsExpanded ? 90 : 0

                            Behavior on rotation { NumberAnimation { duration: 250 } }
                        }
                    }
                }

                Repeater {
                    model: root.card.findingCards

                    delegate: RowLayout {
                        id: finding

                        required property var card

                        visible: root.card.isFindingsExpanded
                        spacing: Theme.spaceM
                        Layout.bottomMargin: Theme.spaceS

                        IconBadge { iconName: finding.card.priorityImage; tone: finding.card.priorityColor; size: 28 }
                        Paragraph { text: finding.card.findingTitleText; Layout.fillWidth: true }
                    }
                }
            }

            Button { text: "Start Inspection"; iconName: "view_in_ar"; Layout.fillWidth: true; onClicked: root.card.HandleStartInspectionClicked() }
        }
    }
}
