import QtQuick
import Tillora.Media
import Tillora.Toolkit

// A thumbnail or icon, with a spinner while it loads and an icon where there is none to show.
// Give it one of `source` (an http or https address), `viewer` (a component's own loader) and `image` (a QImage).
Rectangle {
    id: root

    property string source
    property SmartImageViewer viewer: ownViewer
    property var image
    property bool crop: true
    property string placeholderIcon: "image"
    property string failedIcon: "broken_image"
    readonly property bool ready: !view.empty
    readonly property bool loading: viewer?.loading ?? false
    readonly property bool failed: viewer?.failed ?? false

    implicitWidth: 56
    implicitHeight: 56
    radius: Theme.radiusS
    color: Theme.surfaceRaised
    Accessible.role: Accessible.Graphic

    SmartImageViewer {
        id: ownViewer
        source: root.source
        // In steps, so that a picture that is being resized is not fetched again and again.
        decodeSize: 128 * Math.max(1, Math.ceil(Math.max(root.width, root.height) * root.Screen.devicePixelRatio / 128))
    }

    ImageView {
        id: view
        anchors.fill: parent
        image: root.image ?? (root.viewer ?? ownViewer).rawImage
        crop: root.crop
        radius: root.radius
    }
    Icon {
        anchors.centerIn: parent
        visible: !root.ready && !root.loading
        name: root.failed ? root.failedIcon : root.placeholderIcon
        size: Math.min(48, root.height / 2)
        color: Theme.textMuted
    }
    Loader {
        anchors.centerIn: parent
        active: root.loading && !root.ready
        sourceComponent: Spinner { size: Math.min(32, root.height / 2) }
    }
}
