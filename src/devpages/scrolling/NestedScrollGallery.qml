import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit
import Tillora.Widgets

DeveloperPage {
    // A short list in a frame, inside the group that a hand-off switches.
    component InnerList: HitGroup {
        id: group

        property string noun
        readonly property alias view: view

        implicitHeight: 220
        Layout.fillWidth: true

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface; border.color: Theme.outline }
        ScrollView {
            id: view
            anchors { fill: parent; margins: 1 }
            padding: Theme.spaceL

            Column {
                Repeater {
                    model: 40

                    Label { required property int index; height: 40; text: group.noun + " " + (index + 1) }
                }
            }
        }
    }

    NestedScrollRectController { innerScrollRect: valves.view; outerScrollRect: page }
    RaycastBlockingController { innerScrollRect: pumps.view; outerScrollRect: page; targetObjectWithCanvasGroup: pumps }
    OuterRaycastBlockingController {
        outerScrollRect: page
        innerScrollRect: trays.view
        targetObjectWithCanvasGroup: trays
        triggerObject: trayTitle
        triggerOffset: Theme.spaceL
    }

    ScrollView {
        id: page
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.spaceM

            SectionTitle { text: "A pull at a list's top moves the page" }
            InnerList { id: valves; noun: "Valve" }
            InnerList { id: pumps; noun: "Pump" }
            SectionTitle { id: trayTitle; text: "From the top on, the page moves this list" }
            InnerList { id: trays; noun: "Tray"; implicitHeight: page.height - trayTitle.height - Theme.spaceXL }
        }
    }
}
