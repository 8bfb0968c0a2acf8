import QtQuick
import Tillora.Runtime
import Tillora.Toolkit
import Tillora.Widgets

// The toasts are drawn above the whole window, the sign-in's browser too, and still belong to this scene.
Panel {
    id: root

    anchors.fill: parent

    NotificationGlobalManager {
        positiveNotification: positive.toast
        negativeNotification: negative.toast
        infoNotification: info.toast
    }
    ToastView { id: positive; parent: Stage.toastLayer ?? root; tone: Theme.accent; iconName: "check_circle" }
    ToastView { id: negative; parent: Stage.toastLayer ?? root; tone: Theme.danger; iconName: "error" }
    ToastView { id: info; parent: Stage.toastLayer ?? root; tone: Theme.info; iconName: "info" }
}
