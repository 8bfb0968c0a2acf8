import QtQuick
import QtQuick.Layouts
import Tillora.Core
import Tillora.Runtime

// The app's downloader, and the card that shows how its download is going. The screen below stays usable.
Panel {
    id: root

    anchors.fill: parent
    z: Theme.layerDownload

    FileDownloader { id: downloader }

    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Theme.navBarHeight + Theme.spaceL
        width: Math.min(root.width - 2 * Theme.spaceL, Theme.maxDialogWidth)
        visible: downloader.panelShown
        color: Theme.surfaceRaised
        padding: Theme.spaceM
        rightPadding: Theme.spaceXS

        contentItem: RowLayout {
            spacing: Theme.spaceM

            IconBadge { iconName: downloader.failed ? "error_outline" : "download"; tone: bar.tone }
            ColumnLayout {
                spacing: Theme.spaceS

                Paragraph { text: downloader.statusText; font: Theme.label; maximumLineCount: 4; Layout.fillWidth: true }
                ProgressBar {
                    id: bar
                    value: downloader.progress
                    tone: downloader.failed ? Theme.danger : Theme.accent
                    visible: !downloader.failed
                    Layout.fillWidth: true
                }
            }
            IconButton { text: "Dismiss download"; iconName: "close"; onClicked: downloader.Dismiss() }
        }
    }
}
