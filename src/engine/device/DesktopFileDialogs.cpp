/*
 * Offers the desktop's file picking and saving through FileDialogWindow. The two pick methods turn
 * media kinds or MIME types into file suffixes and share one routine, which returns the chosen
 * paths. Export asks for a target, settles on a name that may be written, and copies the file
 * there on a worker.
 */
#include "engine/device/DesktopFileDialogs.h"

#include "engine/device/FileDialogWindow.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Worker.h"

#include <QDir>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>

namespace Engine {

namespace {

using Mode = FileDialogWindow::Mode;

// Falls back to the home folder if the standard one doesn't exist.
QDir StartFolder(QStandardPaths::StandardLocation location)
{
    const QDir folder(QStandardPaths::writableLocation(location));
    return folder.exists() ? folder : QDir::home();
}

// The parameters are taken by value, since they must outlive the wait for the dialog.
Async<QStringList> Pick(QString title, QString filterName, QStringList suffixes, QDir folder,
                        FileDialogs::Selection selection)
{
    QStringList patterns;
    for (const QString& suffix : suffixes)
        patterns << "*." + suffix << "*." + suffix.toUpper(); // cameras write "JPG"

    const auto answer = co_await FileDialogWindow::Show({
        .mode = selection == FileDialogs::Selection::Multiple ? Mode::OpenFiles : Mode::OpenFile,
        .title = title,
        .folder = folder.path(),
        .nameFilter = filterName + " (" + patterns.join(' ') + ')',
    });
    co_return answer.paths;
}

/// "report.pdf", else "report (2).pdf", and so on.
QString FreePath(const QString& path)
{
    // Only the last suffix is split off: "a.tar.gz" becomes "a.tar (2).gz". Counting goes on until
    // a name is free.
    const QFileInfo wanted(path);
    const QString suffix = wanted.suffix().isEmpty() ? QString() : '.' + wanted.suffix();
    QString free = path;
    for (int number = 2; QFileInfo::exists(free); ++number)
        free = wanted.dir().filePath(wanted.completeBaseName() + QString(" (%1)").arg(number) + suffix);
    return free;
}

bool Copy(const QString& from, const QString& to)
{
    QFile source(from);
    // QSaveFile puts the new content in place only on commit, so a copy that breaks off leaves an
    // existing target as it was.
    QSaveFile target(to);
    bool good = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    // Copies in pieces of 1 MiB. A failed read gives no bytes and a failed write gives -1, so both
    // end the loop as failures. An empty source skips it and is saved as an empty file.
    while (good && !source.atEnd())
        good = target.write(source.read(1 << 20)) > 0;
    if (good && target.commit())
        return true;
    Log::Error("Could not save {0}: {1}", to, source.error() ? source.errorString() : target.errorString());
    return false;
}

} // namespace

Async<QStringList> DesktopFileDialogs::PickFromGallery(MediaKinds kinds, QString title, Selection selection)
{
    QStringList suffixes;
    if (kinds.testFlag(MediaKind::Image))
        suffixes += {"jpg", "jpeg", "png", "gif", "bmp", "webp", "heic", "heif", "tiff"};
    if (kinds.testFlag(MediaKind::Video))
        suffixes += {"mp4", "mov", "avi", "mkv", "webm", "3gp"};
    if (kinds.testFlag(MediaKind::Audio))
        suffixes += {"mp3", "wav", "m4a"};
    // The music folder is used for audio alone; audio together with images starts among the
    // pictures.
    const auto location = kinds == MediaKind::Audio ? QStandardPaths::MusicLocation : QStandardPaths::PicturesLocation;
    return Pick(title, "Media", suffixes, StartFolder(location), selection);
}

Async<QStringList> DesktopFileDialogs::PickFiles(QStringList mimeTypes, Selection selection)
{
    QStringList suffixes;
    // A type that Qt's database doesn't know adds no suffixes.
    for (const QString& mimeType : mimeTypes)
        suffixes += QMimeDatabase().mimeTypeForName(mimeType).suffixes();
    return Pick("Select File", "Documents", suffixes, StartFolder(QStandardPaths::DocumentsLocation), selection);
}

Async<bool> DesktopFileDialogs::Export(QString path)
{
    const QDir folder = StartFolder(QStandardPaths::DownloadLocation);
    const auto answer = co_await FileDialogWindow::Show({
        .mode = Mode::SaveFile,
        .title = "Save File",
        .folder = folder.path(),
        .nameFilter = "All files (*)",
        .proposedPath = FreePath(folder.filePath(QFileInfo(path).fileName())),
    });
    // No path chosen gives false, the same answer as a failed copy.
    if (answer.paths.isEmpty())
        co_return false;

    // The proposed name was free when the dialog opened, but the user may have typed another.
    // Unless the dialog allows overwriting, a taken name is numbered again.
    const QString target = answer.mayOverwrite ? answer.paths.first() : FreePath(answer.paths.first());
    co_return co_await RunOnWorker([path, target] { return Copy(path, target); });
}

} // namespace Engine
