import QtQuick
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// Names the section in which the user works.
Panel {
    id: root

    readonly property alias controller: controller
    property real maxWidth: Theme.maxDialogWidth

    active: false

    ARSectorIndicatorUI { id: controller }

    Surface {
        contentWidth: Math.min(label.implicitWidth, root.maxWidth - leftPadding - rightPadding)
        verticalPadding: Theme.spaceM
        radius: height / 2
        contentItem: MarkupLabel { id: label; markup: controller.sectorIndicatorText; wrapMode: Text.NoWrap }
    }
}
