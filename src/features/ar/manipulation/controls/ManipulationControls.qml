import QtQuick
import QtQuick.Layouts
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// All the controls of AR manipulation, over the view.
Panel {
    id: root

    property alias manipulator: logic.manipulator
    // Whether the hints speak of the mouse.
    property bool mouse: false
    readonly property bool editing: logic.confirmSceneObjectPlacementButton
    readonly property bool switchedOn: editing || logic.pickNewObjectButton

    component RoundButton: IconButton { color: Theme.surfaceRaised; borderColor: Theme.outline }

    ARObjectManipulatorUi { id: logic; selectObjectUI: models; placeObjectSettingsUI: settings }
    UISafezoneFormatter { rectTransform: safeZone; topOffset: 16; bottomOffset: 0; leftOffset: 16; rightOffset: 16 }

    Item {
        id: safeZone

        Column {
            anchors.right: parent.right
            spacing: Theme.spaceS

            Panel {
                anchors.right: parent.right

                DropdownButtonLogic { id: tools; startsCollapsed: true; managedButtons: [onOff]; drobdownButtonArrow: arrow }
                RoundButton { id: arrow; text: "Tools"; iconName: "expand_less"; onClicked: tools.DropdownSwitch() }
            }
            Panel {
                id: onOff

                Button {
                    text: root.switchedOn ? "Stop placing" : "Start placing"
                    kind: Button.Secondary
                    onClicked: root.switchedOn ? logic.OnSceneObjectPlacementBack() : logic.OpenSceneObjectPlacement()
                }
            }
        }

        ColumnLayout {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(parent.width, Theme.maxDialogWidth)
            spacing: Theme.spaceS

            ViewCaption {
                text: {
                    if (!root.editing)
                        return root.switchedOn ? "Tap an object to select it" : "Placing is off"
                    return root.mouse ? "Ctrl-drag: up to turn, sideways to scale" : "Twist to turn, pinch to scale"
                }
                visible: !models.active && !settings.active && !logic.editObjectButton
                Layout.alignment: Qt.AlignHCenter
            }
            ModelPickList { id: models; Layout.fillWidth: true; onClosed: logic.OnObjectSelectBack() }
            PlacementSettings { id: settings; Layout.fillWidth: true; onClosed: logic.ToggleObjectPlaceSettings(false) }

            RowLayout {
                visible: root.switchedOn && !models.active
                spacing: Theme.spaceS

                RoundButton {
                    text: "Delete"
                    iconName: "delete"
                    iconColor: Theme.danger
                    visible: logic.deleteObjectButton
                    onClicked: logic.OnSceneObjectPlacementDeleteButton()
                }
                RoundButton {
                    text: "Deselect"
                    iconName: "close"
                    visible: logic.cancelObjectTapButton
                    onClicked: logic.OnSceneObjectPlacementCancelTapButton()
                }
                RoundButton {
                    text: "Placement settings"
                    iconName: "tune"
                    visible: logic.openPlacementSettingsButton
                    onClicked: logic.OnObjectSettingsToggle()
                }
                Button {
                    text: "Add"
                    iconName: "add"
                    kind: logic.editObjectButton ? Button.Secondary : Button.Primary
                    visible: logic.pickNewObjectButton
                    Layout.fillWidth: true
                    onClicked: logic.OnObjectSelect()
                }
                Button {
                    text: "Edit"
                    iconName: "open_with"
                    visible: logic.editObjectButton
                    Layout.fillWidth: true
                    onClicked: logic.OnSceneObjectPlacementEditButton()
                }
                Button {
                    text: "Confirm"
                    iconName: "check"
                    visible: logic.confirmSceneObjectPlacementButton
                    Layout.fillWidth: true
                    onClicked: logic.OnSceneObjectPlacementConfirmPlace()
                }
            }
        }
    }
}
