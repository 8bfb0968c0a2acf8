import QtQuick
import Tillora.Runtime
import Tillora.Toolkit

// A bottom sheet. Declare its pages inside it: `SheetPage`s and pickers.
Panel {
    id: root

    default property alias pages: container.data
    readonly property alias controller: logic
    // Where it is drawn. With null it stays in place, and covers its own item.
    property alias host: surface.host

    function show(page: Panel) {
        logic.StartShowPopup(page);
    }

    function hide() {
        logic.StartHidePopup();
    }

    active: false
    data: [
        PopupController { id: logic; popupContentContainer: container; backgroundBlockingPanel: scrim },
        SheetSurface {
            id: surface
            owner: root
            leaving: logic.closing
            onDismissed: root.hide()

            Panel {
                id: scrim
                anchors.fill: parent

                AlphaAnimator { duration: 0.25 }
                Rectangle { anchors.fill: parent; color: Theme.scrim }
            }
            Item { id: container; anchors.fill: parent }
        }
    ]
}
