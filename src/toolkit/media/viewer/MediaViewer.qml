import QtQuick
import Tillora.Media
import Tillora.Runtime
import Tillora.Toolkit

// The full-screen viewer of pictures, videos and sounds, with its own sheet above it.
Panel {
    anchors.fill: parent

    MediaViewerGlobalManager {
        id: logic
        imagePanel: imagePanel
        videoPanel: videoPanel
        audioPanel: audioPanel
        imageViewer: imageViewer
        videoViewer: video.player
        audioViewer: audioPlayer
        loadingIcon: spinner
        onClosed: if (sheet.active) sheet.hide()
    }

    ViewerPanel {
        id: imagePanel
        manager: logic
        onMenuRequested: sheet.show(menu)

        SmartImageViewer { id: imageViewer; decodeSize: 0; aspectRatioFitter: fitter }
        RotatableParentAspectRatioFitter { id: fitter; rectTransform: picture }
        ImageView {
            id: picture
            anchors.centerIn: parent
            visible: logic.ready
            image: imageViewer.rawImage
            Accessible.role: Accessible.Graphic
            Accessible.name: "Full-size picture"
        }
    }
    ViewerPanel {
        id: videoPanel
        manager: logic
        footer: PlayerControls { id: videoControls; player: video.player }
        onMenuRequested: sheet.show(menu)

        VideoView { id: video; anchors.fill: parent }
        Spinner { anchors.centerIn: parent; size: 48; visible: logic.ready && videoControls.buffering }
    }
    ViewerPanel {
        id: audioPanel
        manager: logic
        footer: PlayerControls { player: audioPlayer }
        onMenuRequested: sheet.show(menu)

        SmartAudioStreamPlayer { id: audioPlayer }
        IconBadge { anchors.centerIn: parent; size: 160; iconName: "graphic_eq"; visible: logic.ready }
    }
    Spinner { id: spinner; anchors.centerIn: parent; size: 48; spins: false }

    Sheet {
        id: sheet
        anchors.fill: parent
        z: Theme.layerViewerSheet
        host: null

        SheetPage {
            id: menu
            title: "Attachment"

            ActionRow { text: "Download"; iconName: "file_download"; visible: logic.downloadable; ButtonDownloadMedia {} }
            ActionRow { text: "Delete"; iconName: "delete"; destructive: true; ButtonDeleteMedia {} }
        }
    }
}
