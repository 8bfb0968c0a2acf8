#pragma once

#include "records/tasks/AttachmentData.h"
#include "toolkit/media/pictures/SmartImageViewer.h"
#include "toolkit/media/players/SmartAudioStreamPlayer.h"
#include "toolkit/media/players/SmartVideoStreamPlayer.h"

namespace Tillora {

/// The app's one full-screen viewer of attachments, which also deletes and downloads the one that it shows.
/// `parentId` is the task that owns the attachment; without one, it cannot be deleted.
class MediaViewerGlobalManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* imagePanel MEMBER imagePanel)
    Q_PROPERTY(Engine::Panel* videoPanel MEMBER videoPanel)
    Q_PROPERTY(Engine::Panel* audioPanel MEMBER audioPanel)
    Q_PROPERTY(Tillora::SmartImageViewer* imageViewer MEMBER imageViewer)
    Q_PROPERTY(Tillora::SmartVideoStreamPlayer* videoViewer MEMBER videoViewer)
    Q_PROPERTY(Tillora::SmartAudioStreamPlayer* audioViewer MEMBER audioViewer)
    Q_PROPERTY(QQuickItem* loadingIcon MEMBER loadingIcon)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool ready MEMBER ready NOTIFY changed)
    Q_PROPERTY(QString failure MEMBER failure NOTIFY changed)
    /// What it shows can be saved: an attachment, or a picture from a file of the device.
    Q_PROPERTY(bool downloadable READ IsDownloadable NOTIFY changed)

public:
    static Ref<MediaViewerGlobalManager> Instance;

    void OpenImageViewer(const AttachmentData& imageData, std::optional<quint64> parentId);
    void OpenVideoViewer(const AttachmentData& videoData, std::optional<quint64> parentId);
    void OpenAudioViewer(const AttachmentData& audioData, std::optional<quint64> parentId);
    /// `file` holds the picture, for Download; without one, the picture cannot be saved.
    void OpenImageViewerFromTexture(const QImage& texture, const QString& file = {});
    /// Also ends the load and the sound.
    Q_INVOKABLE void ClosePanels();

    QString Title() const { return selectedAttachmentData ? selectedAttachmentData->Name : QString(); }
    bool IsDownloadable() const { return selectedAttachmentData || !selectedFile.isEmpty(); }

    Ref<Panel> imagePanel;
    Ref<Panel> videoPanel;
    Ref<Panel> audioPanel;
    Ref<SmartImageViewer> imageViewer;
    Ref<SmartVideoStreamPlayer> videoViewer;
    Ref<SmartAudioStreamPlayer> audioViewer;
    Ref<QQuickItem> loadingIcon;

signals:
    void closed();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    /// Shows `panel` with the spinner, and gives the address to load.
    QString Open(Panel& panel, AttachmentData attachment, std::optional<quint64> parentId);
    void ShowMedia();
    void ShowFailure(const QString& message);
    void ShowLoadingIcon();
    void HideLoadingIcon();
    Routine RotateLoadingIcon();

    void DeleteAttachment();
    void DownloadAttachment();
    void ClosePanelsOnDelete(bool isDeleted, const QString& attachmentId, quint64 parentId);

    bool ready = false;
    QString failure;
    RoutineHandle loadingRoutine;
    std::optional<AttachmentData> selectedAttachmentData;
    std::optional<quint64> selectedMediaParentId;
    /// The file of a picture shown from memory.
    QString selectedFile;
};

} // namespace Tillora
