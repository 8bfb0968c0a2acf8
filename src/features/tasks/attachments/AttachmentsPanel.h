/*
 * Connects the QML view of a task's attachments with the task events and the file pickers. QML
 * hands in the page, the popup controller, the icons and the video settings, and reads back the
 * cards, the loaded flag and the name of the selection. Event handlers live from opening to
 * closing and change the cards of the current task. The picking methods wait for files and pass
 * them on for upload, which comes back to the panel as an event.
 */
#pragma once

#include "engine/media/CameraDevice.h"
#include "engine/widgets/CardModel.h"
#include "features/tasks/tabs/TaskTabPanel.h"
#include "records/MediaResult.h"
#include "records/Paging.h"
#include "records/tasks/AttachmentData.h"
#include "toolkit/actions/TaskActionTargets.h"
#include "toolkit/sheets/PopupController.h"

// The class below is only declared ahead here, but moc's generated code for the pointer property
// needs it in full. This adds the include there alone.
Q_MOC_INCLUDE("features/tasks/details/TaskDetailsPage.h")

namespace Tillora {

class TaskDetailsPage;
class ThumbnailCard;

/// The open task's attachments and pending uploads, and the ways to add more.
class AttachmentsPanel : public Tillora::TaskTabPanel, public IAttachmentSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::TaskDetailsPage* taskDetailsPage MEMBER taskDetailsPage)
    Q_PROPERTY(Tillora::PopupController* popupController MEMBER popupController)
    Q_PROPERTY(Engine::Panel* mediaOptionsContentPanel MEMBER mediaOptionsContentPanel)
    Q_PROPERTY(QString fileIcon MEMBER fileIcon)
    Q_PROPERTY(QString audioIcon MEMBER audioIcon)
    Q_PROPERTY(int videoQuality MEMBER videoQuality)
    Q_PROPERTY(int maxVideoDurationSeconds MEMBER maxVideoDurationSeconds)
    Q_PROPERTY(Engine::CardModel* thumbnailCardContainer READ Cards CONSTANT)
    /// The list has arrived.
    Q_PROPERTY(bool loaded MEMBER loaded NOTIFY changed)
    Q_PROPERTY(QString selectedName READ SelectedName NOTIFY changed)

public:
    // AttachmentsPanelPicking.cpp
    void TakePicture() override;
    void RecordVideo() override;
    void SelectMultipleMedia() override;
    void SelectMultipleDocuments() override;

    // The property is CONSTANT because the pointer stays the same for the panel's life; only the
    // contents of the model change.
    Engine::CardModel* Cards() { return &thumbnailCardContainer; }
    // QML reads this again on `changed`, so a new selection has to be followed by that signal.
    QString SelectedName() const { return selectedAttachmentData.Name; }

    int videoQuality = Engine::CameraDevice::DefaultQuality;
    int maxVideoDurationSeconds = 30;

signals:
    // Emitted after an upload to the open task has been offered a card at the front.
    void uploadAdded();

protected:
    void OnSliding(bool opening) override;
    void OnOpened() override;
    void OnClosed() override;
    quint64 ShownTask() const override { return currentTaskId; }

private:
    // AttachmentsPanelPicking.cpp
    Async<> HandlePhotoTaken(Async<QString> capture);
    Async<> HandleVideoRecorded(Async<QString> capture);
    // The arguments are taken by value, because the coroutine goes on after the caller's
    // temporaries are gone.
    Async<> HandlePicked(Async<std::vector<MediaResult>> pick, QString title, QString kind);
    void Upload(const std::vector<MediaResult>& files) const;

    void InitializeAttachmentsPage(quint64 parentId, const Paginatable<AttachmentData>& page);
    void CreateAndDisplayThumbnailCard(const AttachmentData& attachment, int position);
    // False for a ready attachment of a type that has no card; the caller then removes the card
    // again.
    bool SetupCard(ThumbnailCard& card, const AttachmentData& attachment);
    // Null when no card has that id.
    ThumbnailCard* CardOf(const QString& attachmentId) const;
    void HandleAttachmentUploadStarted(quint64 parentId, const AttachmentData& pendingAttachment);
    void HandleAttachmentStateUpdated(quint64 parentId, const AttachmentData& updatedAttachment);
    void RemoveMediaOnDelete(bool isDeleted, const QString& attachmentId, quint64 parentId);
    // Serves both a finished deletion and an upload that failed.
    void RemoveCard(quint64 parentId, const QString& attachmentId);
    void HandleHoldCard(const AttachmentData& attachment);
    void DeleteAttachment() const;
    void DownloadAttachment();

    Ref<TaskDetailsPage> taskDetailsPage;
    Ref<PopupController> popupController;
    Ref<Panel> mediaOptionsContentPanel;
    QString fileIcon;
    QString audioIcon;

    Engine::CardModel thumbnailCardContainer{this};
    bool loaded = false;
    // A copy rather than a pointer to the card, which an update may replace while the sheet is
    // open.
    AttachmentData selectedAttachmentData;
    /// Kept after closing, for a file that arrives late.
    quint64 currentTaskId = 0;
    /// What became ready while the list was on its way, and may be missing from it.
    std::vector<AttachmentData> readyBeforeList;
    // Filled on opening and cancelled on closing, so a closed panel hears no events.
    std::vector<Engine::Subscription> handlers;
};

} // namespace Tillora
