/*
 * Reserves a unique file name for a photo by creating the empty file, then converts the picture
 * and writes the JPEG on a worker thread.
 */
#include "features/ar/inspection/finding/InspectionPhotoFile.h"

#include "engine/device/DataPaths.h"
#include "engine/runtime/Worker.h"

#include <QDir>
#include <QFile>

namespace Tillora::InspectionPhotoFile {

namespace {

constexpr int JpegQuality = 85;
constexpr int MaxSameSecond = 1000;

} // namespace

QString Folder()
{
    return Engine::DataPaths::Persistent() + "/InspectionPhotos";
}

QString Reserve(const QDateTime& takenAt)
{
    const QDir folder(Folder());
    if (!folder.mkpath("."))
        return {};
    const QString stem = "inspection_photo_" + takenAt.toString("yyyyMMdd_HHmmss");
    // Names run plain, then _2, _3, up to _1000.
    for (int number = 1; number <= MaxSameSecond; ++number) {
        QFile file(folder.filePath(number == 1 ? stem + ".jpg" : Format("{0}_{1}.jpg", stem, number)));
        // NewOnly fails on an existing file, so testing and claiming the name are one step.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // The name is free, yet creation failed, so another number would not help.
        if (!file.exists())
            return {};
    }
    return {};
}

Async<QString> SaveAsync(QImage photo)
{
    const QString path = Reserve(QDateTime::currentDateTime());
    if (path.isEmpty())
        co_return QString();
    const bool saved = co_await Engine::RunOnWorker([photo = std::move(photo), path] {
        return photo.convertToFormat(QImage::Format_RGB888).save(path, "JPG", JpegQuality);
    });
    // The reserved file would otherwise stay behind, empty or half written.
    if (!saved)
        QFile::remove(path);
    co_return saved ? path : QString();
}

} // namespace Tillora::InspectionPhotoFile
