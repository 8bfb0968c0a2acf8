import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

Panel {
    anchors.fill: parent

    NotificationGlobalManager {
        positiveNotification: positive.toast
        negativeNotification: negative.toast
        infoNotification: info.toast
    }
    ToastView { id: positive; tone: Theme.accent; iconName: "check_circle" }
    ToastView { id: negative; tone: Theme.danger; iconName: "error" }
    ToastView { id: info; tone: Theme.info; iconName: "info" }
}
