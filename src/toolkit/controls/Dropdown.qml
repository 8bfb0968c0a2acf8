import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Picks one text of `model`; the user's pick arrives in `onActivated`.
T.ComboBox {
    id: root

    implicitWidth: 200
    implicitHeight: Theme.target
    horizontalPadding: Theme.spaceM
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: root.visualFocus || root.down ? Theme.accent : Theme.outline
    }
    contentItem: RowLayout {
        Label { text: root.displayText; Layout.fillWidth: true }
        Icon { name: root.popup.visible ? "expand_less" : "expand_more"; color: Theme.textMuted }
    }
    delegate: T.ItemDelegate {
        id: row

        required property int index

        width: ListView.view.width
        height: Theme.target
        horizontalPadding: Theme.spaceM
        text: root.textAt(index)
        highlighted: root.highlightedIndex === index
        hoverEnabled: true
        background: Rectangle { radius: Theme.radiusS; color: row.highlighted ? Theme.hover : "transparent" }
        contentItem: Label { text: row.text; color: row.index === root.currentIndex ? Theme.accent : Theme.text }
    }
    popup: T.Popup {
        y: root.height + Theme.spaceXS
        width: root.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, 6.5 * Theme.target)
        padding: Theme.spaceXS
        margins: Theme.spaceS
        background: Rectangle { radius: Theme.radius; color: Theme.surfaceRaised; border.color: Theme.outline }
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
    }
}
