import QtQuick
import Tillora.AR
import Tillora.Runtime
import Tillora.Toolkit

// A finding's photos, newest first, behind the button that takes one of the AR view; or why they could not be listed.
Panel {
    id: root

    readonly property InspectionMediaGallery gallery: logic

    implicitHeight: 72 + Theme.spaceXS

    InspectionMediaGallery { id: logic }

    ScrollView {
        anchors.fill: parent
        horizontal: true
        showsBar: false

        Row {
            height: 72 + topPadding
            topPadding: Theme.spaceXS
            spacing: Theme.spaceS

            Tappable {
                width: 72
                height: 72
                text: "Add photo"
                radius: Theme.radiusS
                color: Theme.surfaceRaised
                borderColor: Theme.outline
                enabled: !logic.capturing
                onClicked: logic.CapturePhoto()

                Column {
                    anchors.centerIn: parent
                    spacing: 2

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "add_a_photo"; color: Theme.accent }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Photo"; font: Theme.caption; muted: true }
                }
            }
            CardList { horizontal: true; spacing: Theme.spaceS; model: logic.items; delegate: FindingPhotoCard {} }
            // The photos that the backend keeps could not be listed, which is not to read as none.
            Item {
                visible: logic.load.failed
                width: Math.max(0, root.width - 72 - Theme.spaceS)
                height: 72

                Column {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2

                    Label { width: parent.width; text: logic.load.failureTitle; font: Theme.label; color: Theme.danger }
                    Paragraph { width: parent.width; text: logic.load.failureText; font: Theme.caption; muted: true; maximumLineCount: 3 }
                }
            }
        }
    }
}
