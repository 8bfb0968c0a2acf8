import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

// One content panel of a sheet, which slides in from below. What is declared in it goes into a column that does not
// scroll; `SheetPage` and `PickerPage` are built on it.
Panel {
    id: root

    default property alias content: card.content
    property alias title: card.title
    // The most that a part which scrolls should take.
    readonly property real roomToScroll: height * 0.62

    anchors.fill: parent
    active: false
    data: [
        PositionAnimator {
            target: card
            startPosition: Qt.point(0, -card.height)
            duration: 0.25
            easeType: Easing.OutCubic
        },
        ClosePopupOnClick { id: closer },
        SheetCard { id: card; onCloseClicked: closer.HandleClick() }
    ]
}
