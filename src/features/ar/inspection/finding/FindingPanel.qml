import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// The two cards in which a finding is named, described and photographed. A tap beside them counts as a tap outside.
Panel {
    id: root

    readonly property InspectionTaskCreationUI logic: ui
    // How much of the bottom and the top edge something else covers.
    property real bottomInset: 0
    property real topInset: 0
    // What stays clear above the middle of the view, where the marker stands up from its foot.
    property real clearAbove: 72
    readonly property real cardWidth: Math.min(width - 2 * Theme.spaceS, Theme.maxDialogWidth)
    readonly property bool editing: ui.mode === InspectionTaskCreationUI.Edit

    InspectionTaskCreationUI {
        id: ui
        panelRoot: card
        titleInputField: title
        descriptionInputField: description
        titleFocusRing: title.focusRing
        mediaGallery: strip.gallery
    }

    MouseArea {
        anchors.fill: parent
        visible: ui.outsideTapShown
        onClicked: ui.TapOutside()
        Accessible.role: Accessible.Button
        Accessible.name: "Close finding"

        // Escape and Back count as a tap outside too; while an input is being edited they end the edit first.
        BackHandler { onBack: ui.TapOutside() }
    }

    // Both halves show and hide as one. The finding's marker stands in the middle of the view, where the reticle
    // placed it, so the fields go above it and the photos and buttons below.
    Panel {
        id: card
        active: false
        anchors.fill: parent

        Surface {
            id: fieldsCard
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.topInset }
            width: root.cardWidth

            ColumnLayout {
                width: parent.width

                // A long text scrolls, so that the card ends above the marker. Its own implicit height is that of
                // all of its content.
                ScrollView {
                    Layout.preferredHeight: Math.min(implicitHeight, root.height / 2 - root.clearAbove - root.topInset
                                                     - fieldsCard.topPadding - fieldsCard.bottomPadding)
                    Layout.fillWidth: true

                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spaceM

                        RowLayout {
                            spacing: Theme.spaceS
                            Layout.fillWidth: true

                            Icon { name: "report"; color: Theme.warning }
                            Label { text: root.editing ? "Finding" : "New finding"; font: Theme.heading; Layout.fillWidth: true }
                        }
                        TextBox {
                            id: title
                            label: "Title"
                            placeholder: "What did you find?"
                            errorText: ui.errorShown ? ui.errorMessage : ""
                            focusRing.color: Theme.accent
                            Layout.fillWidth: true

                            InputFieldValidator { minLength: 2; maxLength: 100; minNonWhiteSpaceChars: 2 }
                            KeyboardAdjuster { objectToMove: fieldsCard }
                        }
                        TextBox {
                            id: description
                            active: ui.detailsShown
                            label: "Description"
                            placeholder: "Add details"
                            multiline: true
                            minimumLines: 2
                            characterLimit: 2000
                            Layout.fillWidth: true

                            KeyboardAdjuster { objectToMove: fieldsCard }
                        }
                    }
                }
            }
        }
        Surface {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.bottomInset + Theme.spaceS }
            width: root.cardWidth

            ColumnLayout {
                width: parent.width
                spacing: Theme.spaceM

                Column {
                    spacing: Theme.spaceXS
                    visible: ui.detailsShown
                    Layout.fillWidth: true

                    Label { text: "Photos"; font: Theme.label; muted: true }
                    FindingPhotoStrip { id: strip; width: parent.width; active: ui.detailsShown }
                }
                RowLayout {
                    spacing: Theme.spaceS
                    Layout.fillWidth: true

                    Button { text: "Delete"; iconName: "delete"; kind: Button.Danger; Layout.fillWidth: true; onClicked: ui.ClickDelete() }
                    Button { text: "Move"; iconName: "open_with"; kind: Button.Secondary; Layout.fillWidth: true; onClicked: ui.ClickReposition() }
                    Button { text: "Close"; kind: Button.Quiet; visible: ui.cancelShown; Layout.fillWidth: true; onClicked: ui.ClickCancel() }
                }
            }
        }
    }
}
