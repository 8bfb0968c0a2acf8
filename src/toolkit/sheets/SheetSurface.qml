import QtQuick
import Tillora.Toolkit
import Tillora.Widgets

// Covers the window while its owner is visible. For that time it is drawn in `host`, above the header and the bottom
// bar; the panels inside it still belong to the owner's scene, and go with it.
FocusScope {
    id: root

    required property Item owner
    property Item host: Stage.sheetLayer

    signal dismissed

    parent: owner.visible && host ? host : owner
    anchors.fill: parent

    InputBlocker {
        onClicked: root.dismissed()
    }
    BackHandler { onBack: root.dismissed() }
    TabFence {}
    FocusLoan { scope: root; shown: root.owner.visible }
}
