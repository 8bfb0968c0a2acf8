import QtQuick
import Tillora.Widgets

// A scroll area with a thin bar that shows while the content moves.
ScrollArea {
    id: area

    property bool showsBar: true

    Accessible.role: Accessible.Pane

    onOffsetChanged: linger.restart()

    Rectangle {
        readonly property real inset: 3
        readonly property real track: (area.horizontal ? area.width : area.height) - 2 * inset
        readonly property real length: Math.min(track, Math.max(32, track * track / Math.max(1, area.contentSize)))
        readonly property real progress: Math.max(0, Math.min(1, area.offset / Math.max(1, area.maxOffset)))
        readonly property real start: inset + (track - length) * progress

        parent: area
        x: area.horizontal ? start : area.width - width - inset
        y: area.horizontal ? area.height - height - inset : start
        width: area.horizontal ? length : 4
        height: area.horizontal ? 4 : length
        radius: 2
        color: Theme.textMuted
        visible: area.showsBar && area.maxOffset > 0
        opacity: area.moving || linger.running ? 0.7 : 0

        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }

        Timer {
            id: linger
            interval: 500
        }
    }
}
