import QtQuick
import QtQuick.Layouts

Tappable {
    id: root

    enum Kind { Primary, Secondary, Danger, Quiet }

    property int kind: Button.Primary
    property string iconName
    // Dark text on a faded accent cannot be read, so a disabled primary button looks like a secondary one.
    readonly property int look: kind === Button.Primary && !enabled ? Button.Secondary : kind
    property color textColor: [Theme.textOnAccent, Theme.text, Theme.danger, Theme.accent][look]

    color: [Theme.accent, Theme.surfaceRaised, Theme.tint(Theme.danger, 0.14), "transparent"][look]
    borderColor: look === Button.Secondary ? Theme.outline : "transparent"
    horizontalPadding: Theme.spaceL

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.spaceS

            Icon { name: root.iconName; size: 20; color: root.textColor; visible: name !== "" }
            Label { text: root.text; font: Theme.heading; color: root.textColor; Layout.fillWidth: true }
        }
    }
}
