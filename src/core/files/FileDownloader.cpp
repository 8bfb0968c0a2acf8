/*
 * Downloads a file to the temporary folder and then lets the user save it elsewhere, showing each
 * stage in a panel. `StartDownload` wraps the transfer and turns exceptions into a status text,
 * while `SaveFile` enters at the export with a file that is already there. Both share
 * `isDownloading`, so one job runs at a time and a second request is dropped with a warning.
 */
#include "core/files/FileDownloader.h"

#include "engine/device/DataPaths.h"
#include "engine/device/FileDialogs.h"
#include "engine/net/Http.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

namespace Tillora {

namespace {

constexpr double ErrorPauseSeconds = 2;
constexpr qsizetype MaxNameBytes = 200; // file systems allow 255, and saving adds a suffix

} // namespace

Ref<FileDownloader> FileDownloader::Instance;

Async<> FileDownloader::StartDownload(QString url)
{
    if (isDownloading) {
        Log::Warning("Another download is already in progress.");
        co_return;
    }
    Set(panelShown, true);
    Set(progress, 0);
    if (url.isEmpty()) {
        Log::Error("URL cannot be null or empty.");
        Set(statusText, "Error: Invalid URL provided.");
        co_return;
    }

    isDownloading = true;
    Set(statusText, "Starting download...");
    std::optional<QString> failure;
    try {
        co_await DownloadAndExport(url);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Handled out here because C++ forbids co_await inside a catch block. The flag stays set
    // during the pause, so no new download overwrites the error text at once.
    if (failure) {
        Log::Error("An error occurred: {0}", *failure);
        Set(statusText, "Error: " + *failure);
        co_await RealSeconds(ErrorPauseSeconds);
    }
    isDownloading = false;
}

Async<> FileDownloader::DownloadAndExport(QString url)
{
    const QString path = QDir(Engine::DataPaths::Temporary()).filePath(FileNameOf(url));
    // A new token each time: `Dismiss` may have cancelled the old one, which would stop this
    // download too.
    transfer = {};
    const auto response = co_await Engine::HttpClient().Send({
        .url = url,
        .saveTo = path,
        .stallSeconds = stallSeconds,
        .onDownloadProgress = [this](double share) { ShowProgress(share); },
        .cancellation = transfer,
    });
    // Checked before success, so that a dismissed download ends quietly instead of being shown as
    // an error.
    if (transfer.IsCancelled())
        co_return;
    if (!response.IsSuccess())
        throw std::runtime_error("Download Error: " + response.error.toStdString());

    Set(progress, 1);
    Set(statusText, "Download complete. Saving...");
    co_await Export(path);
}

Async<> FileDownloader::SaveFile(QString path)
{
    if (isDownloading) {
        Log::Warning("Another download is already in progress.");
        co_return;
    }
    isDownloading = true;
    // Clears the flag also when `Export` throws; otherwise later requests would be refused.
    const auto done = qScopeGuard([this] { isDownloading = false; });
    Set(panelShown, true);
    Set(progress, 1);
    co_await Export(path);
}

Async<> FileDownloader::Export(QString path)
{
    Set(statusText, "Requesting permission...");
    if (!co_await Engine::FileDialogs::Current().RequestStoragePermission()) {
        Set(statusText, "Permission denied.");
        co_return;
    }
    Set(statusText, "Please choose a save location...");
    const bool saved = co_await Engine::FileDialogs::Current().Export(path);
    Set(statusText, saved ? "File exported successfully!" : "Save operation cancelled or failed.");
}

void FileDownloader::ShowProgress(double share)
{
    Set(progress, share);
    // The share runs from 0 to 1 and the percentage is cut, not rounded: 0.459 shows 45%.
    Set(statusText, Format("Downloading... {0}%", static_cast<int>(share * 100)));
}

void FileDownloader::Dismiss()
{
    Set(panelShown, false);
    transfer.Cancel();
}

// Makes a local name from the URL's decoded path: everything up to the last slash or backslash
// goes, along with control and format characters. "/a/b%2Fc.pdf" decodes to "/a/b/c.pdf" and gives
// "c.pdf".
QString FileDownloader::FileNameOf(const QString& url)
{
    static const QRegularExpression foldersAndControls(R"((?s)^.*[/\\]|\p{Cc}|\p{Cf})");
    QString name = QUrl(url).path(QUrl::FullyDecoded).remove(foldersAndControls).right(MaxNameBytes);
    // `right` counted UTF-16 units, but the limit is in UTF-8 bytes: 200 letters of two bytes each
    // make 400, so 100 are cut. A low surrogate left in front is half a character and goes too.
    while (name.toUtf8().size() > MaxNameBytes || (!name.isEmpty() && name.front().isLowSurrogate()))
        name.remove(0, 1); // the end holds the extension
    // True for an empty name and for one of nothing but dots, such as "..", which would mean a
    // folder.
    return name.count('.') == name.size() ? QStringLiteral("download") : name;
}

} // namespace Tillora
