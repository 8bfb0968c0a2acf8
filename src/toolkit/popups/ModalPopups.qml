import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

Panel {
    anchors.fill: parent

    PopupGlobalManager { popupOverlay: overlay }
    Panel {
        id: screen
        anchors.fill: parent
        active: false
        activeFocusOnTab: activeFocus // so that Tab goes from here into the dialog

        readonly property bool offline: overlay.dialog === PopupOverlay.NoInternet

        TabFence {}

        PopupOverlay { id: overlay; inputPopup: input; inputWithColorPopup: colorInput; noInternetPopup: noInternet }
        FocusLoan { scope: screen; shown: screen.active }
        // Return takes the positive answer, as the button does, unless a button or an input has the focus.
        Keys.onReturnPressed: if (active && !offline && overlay.positiveButtonShown) overlay.OnButtonYes()
        Keys.onEnterPressed: if (active && !offline && overlay.positiveButtonShown) overlay.OnButtonYes()
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            visible: !screen.offline

            InputBlocker { onClicked: overlay.OnBackgroundButtonClick() }
            BackHandler { onBack: overlay.OnBackgroundButtonClick() }
        }
        Surface {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceXL, Theme.maxDialogWidth)
            padding: Theme.spaceXL
            radius: Theme.radiusL
            color: Theme.surfaceRaised

            contentItem: ColumnLayout {
                spacing: Theme.spaceM

                Paragraph { text: overlay.titleText; font: Theme.title; maximumLineCount: 3; visible: !screen.offline; Layout.fillWidth: true }
                Paragraph { text: overlay.messageText; muted: true; maximumLineCount: 16; visible: text !== ""; Layout.fillWidth: true }
                Panel {
                    active: false
                    Layout.fillWidth: true

                    PopupInputField { id: input; selectedStatusText: inputBox }
                    ValidatedTextBox { id: inputBox; width: parent.width; onSubmitted: overlay.OnButtonYes() }
                }
                Panel {
                    active: false
                    Layout.fillWidth: true

                    PopupInputFieldWithColor { id: colorInput; selectedStatusText: colorBox }
                    Column {
                        width: parent.width
                        spacing: Theme.spaceS

                        ValidatedTextBox { id: colorBox; width: parent.width; onSubmitted: overlay.OnButtonYes() }
                        ColorSwatches {
                            width: parent.width
                            colors: colorInput.colorButtons
                            selected: colorInput.selectedColor
                            onPicked: choice => colorInput.OnColorSelected(choice)
                        }
                    }
                }
                Panel {
                    active: false
                    Layout.fillWidth: true

                    PopupNoInternetConnection { id: noInternet }
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spaceM

                        IconBadge { iconName: "wifi_off"; tone: Theme.warning; size: 56 }
                        Paragraph { text: "No Internet Connection"; font: Theme.title; Layout.fillWidth: true }
                        Paragraph { text: "Check your connection and try again."; muted: true; Layout.fillWidth: true }
                        Button { text: "Retry"; iconName: "refresh"; Layout.fillWidth: true; onClicked: noInternet.OnRetryButtonClicked() }
                    }
                }
                RowLayout {
                    visible: !screen.offline
                    spacing: Theme.spaceM
                    Layout.topMargin: Theme.spaceS

                    Button {
                        kind: Button.Secondary
                        text: overlay.negativeButtonText
                        visible: overlay.negativeButtonShown
                        Layout.fillWidth: true
                        onClicked: overlay.OnButtonNo()
                    }
                    Button {
                        text: overlay.positiveButtonText
                        visible: overlay.positiveButtonShown
                        enabled: overlay.positiveButtonEnabled
                        Layout.fillWidth: true
                        onClicked: overlay.OnButtonYes()
                    }
                }
            }
        }
    }
}
