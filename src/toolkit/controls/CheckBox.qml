import QtQuick

// A round tick. It only asks: bind `on` to the state, and change that in `onClicked`.
IconButton {
    property bool on: false

    iconName: on ? "check_circle" : "radio_button_unchecked"
    iconColor: on ? Theme.accent : Theme.textMuted
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on
}
