#pragma once

#include "engine/net/Cancellation.h"
#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Downloads one file at a time into the temporary cache, and hands it to the save dialog.
class FileDownloader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool panelShown MEMBER panelShown NOTIFY changed)
    Q_PROPERTY(QString statusText MEMBER statusText NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress NOTIFY changed)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)

public:
    static Ref<FileDownloader> Instance;

    /// Ends when the file is saved, or with whatever else the panel then says. Never fails.
    Async<> StartDownload(QString url);
    /// The same for a file that the device has already.
    Async<> SaveFile(QString path);

    bool HasFailed() const { return statusText.startsWith("Error: "); }

    /// Closes the panel, and breaks off a transfer that is still running.
    Q_INVOKABLE void Dismiss();

    /// The last segment of the address's path, as one plain name that cannot lead out of a folder.
    static QString FileNameOf(const QString& url);

    bool panelShown = false;
    QString statusText;
    double progress = 0;
    bool isDownloading = false;
    /// A transfer in which no byte moves for this long fails.
    double stallSeconds = 30;

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnDestroy() override { transfer.Cancel(); }

private:
    Async<> DownloadAndExport(QString url);
    /// Hands the file to the save dialog.
    Async<> Export(QString path);
    void ShowProgress(double share);

    Engine::Cancellation transfer;
};

} // namespace Tillora
