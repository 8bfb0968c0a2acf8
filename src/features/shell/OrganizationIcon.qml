import QtQuick
import Tillora.Shell
import Tillora.Toolkit

// An organization's icon: a spinner while it loads, and the initial where there is none to show.
Item {
    id: root

    required property OrganizationDisplay organization
    property int size: 44

    implicitWidth: size
    implicitHeight: size

    IconBadge {
        id: tile
        size: root.size
        text: picture.loading ? "" : root.organization?.defaultText ?? ""
        visible: !picture.ready

        Spinner {
            id: spinner
            anchors.centerIn: parent
            size: root.size / 2
            spins: false
            visible: picture.loading

            NumberAnimation {
                target: spinner
                property: "rotation"
                from: 0
                to: 360
                duration: 4000
                loops: Animation.Infinite
                running: spinner.visible
            }
        }
    }

    Picture {
        id: picture
        anchors.fill: parent
        source: root.organization?.iconUrl ?? ""
        radius: tile.radius
        visible: ready
    }
}
