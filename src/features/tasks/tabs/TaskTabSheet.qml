import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// The part of a tab panel that slides up over the details. What is declared in it goes into a column.
Item {
    id: root

    default property alias content: column.data
    // The `TaskTabPanel`, whose `animatePanel` is `animator`.
    required property var logic
    readonly property alias animator: slide

    // Its controls went out of sight with the focus, which now lies nowhere to be seen.
    signal focusDropped

    anchors.fill: parent
    data: [
        PositionAnimator {
            id: slide
            target: surface
            startPosition: Qt.point(0, -root.height)
            duration: 0.22
            easeType: Easing.OutCubic
        },
        Rectangle {
            id: surface

            anchors.fill: parent
            color: Theme.background
            visible: root.logic.isPanelOpen || root.logic.sliding

            InputBlocker {}
            ColumnLayout {
                id: column

                anchors { fill: parent; margins: Theme.spaceL; bottomMargin: Theme.spaceM }
                spacing: Theme.spaceS
                // Out of the keyboard's reach, too, while another panel lies on top.
                visible: root.logic.controlShown || root.logic.sliding
                onVisibleChanged: {
                    const focused = root.Window.activeFocusItem;
                    if (!visible && (!focused || focused === root.Window.contentItem || !focused.visible))
                        root.focusDropped();
                }
            }
        }
    ]
}
