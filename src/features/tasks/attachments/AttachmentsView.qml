import QtQuick
import QtQuick.Layouts
import Tillora.Tasks
import Tillora.Toolkit

// The attachments tab of the details page.
TaskTabSheet {
    id: root

    property alias page: panel.taskDetailsPage

    logic: AttachmentsPanel {
        id: panel
        animatePanel: root.animator
        popupController: sheet.controller
        mediaOptionsContentPanel: options
        fileIcon: "description"
        audioIcon: "graphic_eq"
        onUploadAdded: list.offset = 0
    }

    ScrollView {
        id: list
        padding: Theme.spaceL
        Layout.margins: -Theme.spaceL
        Layout.bottomMargin: 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            width: parent.width
            spacing: Theme.spaceM

            EmptyState {
                width: parent.width
                iconName: "perm_media"
                text: "No attachments yet."
                load: panel.load
                visible: panel.load.failed || (panel.loaded && !hint.visible)
            }
            CardList {
                width: parent.width
                model: panel.thumbnailCardContainer
                columns: Math.max(2, Math.floor(width / 170))
                spacing: Theme.spaceS
                delegate: AttachmentTile {}
            }
            Label {
                id: hint
                width: parent.width
                text: "Hold an attachment to download or delete it."
                font: Theme.caption
                muted: true
                visible: panel.thumbnailCardContainer.count > 0
            }
        }
    }

    Button {
        text: "Add attachment"
        iconName: "add"
        visible: panel.controlShown
        Layout.fillWidth: true
        onClicked: sheet.show(sources)

        Sheet {
            id: sheet

            SheetPage {
                id: sources
                title: "Add to this task"

                ActionRow { iconName: "photo_camera"; text: "Take a photo"; ButtonTakePicture { attachmentsPanel: panel } }
                ActionRow { iconName: "videocam"; text: "Record a video"; ButtonRecordVideo { attachmentsPanel: panel } }
                ActionRow { iconName: "photo_library"; text: "Choose photos and videos"; ButtonUploadImageVideos { attachmentsPanel: panel } }
                ActionRow { iconName: "description"; text: "Choose documents"; ButtonUploadDocuments { attachmentsPanel: panel } }
            }
            SheetPage {
                id: options
                title: panel.selectedName

                ActionRow { iconName: "file_download"; text: "Download"; ButtonDownloadMediaFromPanel {} }
                ActionRow { iconName: "delete"; text: "Delete"; destructive: true; ButtonDeleteMediaFromPanel {} }
            }
        }
    }
}
