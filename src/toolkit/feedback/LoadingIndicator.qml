import QtQuick
import QtQuick.Layouts
import Tillora.Runtime
import Tillora.Toolkit

// Stands where a list is still loading: bind `active`.
Panel {
    readonly property alias indicator: logic
    property alias text: logic.baseText

    implicitWidth: 160
    implicitHeight: 72
    Layout.fillWidth: true

    LocalLoadingIndicator { id: logic; loadingIcon: spinner }
    TextMetrics { id: widest; font: Theme.body; text: logic.loadingText.replace(/\.*$/, "...") }
    RowLayout {
        anchors.centerIn: parent
        spacing: Theme.spaceM

        Spinner { id: spinner; size: 24; spins: false }
        Label { text: logic.loadingText; muted: true; visible: logic.textShown; Layout.preferredWidth: widest.advanceWidth + 2 }
    }
}
