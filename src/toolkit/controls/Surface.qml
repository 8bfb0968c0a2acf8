import QtQuick
import QtQuick.Templates as T

// A card that cannot be tapped. It is as large as the one item declared in it, or set as its `contentItem`.
T.Pane {
    id: root

    property color color: Theme.surface
    property real radius: Theme.radius

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.spaceL
    background: Rectangle { color: root.color; radius: root.radius; border.color: Theme.tint(Theme.outline, 0.6) }
}
