import QtQuick
import QtQuick.Layouts
import Tillora.Toolkit

// One address that is waiting to be invited.
RowLayout {
    id: root

    property string contextText

    spacing: Theme.spaceM

    IconBadge { iconName: "mail"; size: 36 }
    Label { text: root.contextText; elide: Text.ElideMiddle; Layout.fillWidth: true }
}
