import QtQuick
import QtQuick.Layouts
import Tillora.DevPages
import Tillora.Toolkit

GalleryPage {
    component Sample: Button {
        kind: Button.Secondary
        Layout.fillWidth: true
    }

    FeedbackSamples { id: logic }

    SectionTitle { text: "Toasts" }
    Sample { text: "Positive toast"; onClicked: logic.ShowPositive() }
    Sample { text: "Negative toast"; onClicked: logic.ShowNegative() }
    Sample { text: "Info toast"; onClicked: logic.ShowInfo() }
    Sample { text: "Persistent toast"; onClicked: logic.ShowPersistent() }

    SectionTitle { text: "Dialogs" }
    Sample { text: "Confirmation"; onClicked: logic.ShowConfirmation() }
    Sample { text: "Input"; onClicked: logic.ShowInput() }
    Sample { text: "Input with colour"; onClicked: logic.ShowInputWithColor() }
    Sample { text: "No connection"; onClicked: logic.ShowNoConnection() }
    Label { text: "Answer: " + logic.answer; muted: true; Layout.fillWidth: true }

    SectionTitle { text: "Loading" }
    Sample { text: "Loading overlay"; onClicked: logic.ShowOverlay() }
    LoadingIndicator {}
}
