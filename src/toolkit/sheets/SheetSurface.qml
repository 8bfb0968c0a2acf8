import QtQuick
import Tillora.Toolkit
import Tillora.Widgets

// Covers the window while its owner is visible. For that time it is drawn in `host`, above the header and the bottom
// bar; the panels inside it still belong to the owner's scene, and go with it.
FocusScope {
    id: root

    required property Item owner
    property Item host: Stage.sheetLayer
    // While it slides away it is no longer the topmost layer: Escape and Back go to the one below it.
    property bool leaving: false

    signal dismissed

    parent: owner.visible && host ? host : owner
    anchors.fill: parent

    InputBlocker {
        onClicked: root.dismissed()
    }
    BackHandler { enabled: !root.leaving; onBack: root.dismissed() }
    TabFence {}
    FocusLoan { scope: root; shown: root.owner.visible }
}
