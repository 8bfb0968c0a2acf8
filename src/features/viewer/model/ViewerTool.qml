import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit
import Tillora.Viewer

// A button of the viewer's bar, which opens one panel.
Tappable {
    id: root

    required property ModelViewerSlidingPanel panel
    property string iconName
    readonly property color tone: panel.isOpen ? Theme.accent : Theme.text
    readonly property bool panelOpen: panel.isOpen
    property bool opened: false // by this button, which then takes the focus back when the panel closes

    implicitWidth: 44
    implicitHeight: 56
    radius: Theme.radius - Theme.spaceXS
    Layout.fillWidth: true
    onClicked: {
        opened = !panel.isOpen;
        panel.Toggle();
    }
    onPanelOpenChanged: {
        if (!panelOpen && opened)
            forceActiveFocus();
        opened = opened && panelOpen;
    }

    contentItem: Item {
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 7; name: root.iconName; color: root.tone }
        Label {
            y: 34
            width: parent.width
            text: root.text
            font: Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Medium })
            muted: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
