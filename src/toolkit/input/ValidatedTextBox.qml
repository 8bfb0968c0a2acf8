import QtQuick
import Tillora.Toolkit

// A text box with its validator, whose message it shows once the user has touched it.
TextBox {
    readonly property alias validator: rules

    errorText: feedback.message

    InputFieldValidator { id: rules }
    ValidationFeedback { id: feedback; ringColor: Theme.accent; errorRingColor: Theme.danger }
}
