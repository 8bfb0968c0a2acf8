/*
 * Helpers for loading pictures: they tell web addresses from paths, read a file within a size
 * limit, and decode bytes into an upright image. Failures come back as status codes. FormatTime
 * stands apart and turns seconds into clock text.
 */
#include "toolkit/media/SmartMediaUtils.h"

#include "engine/media/PictureDecoder.h"
#include "engine/runtime/Log.h"

#include <QFileInfo>

namespace Tillora::SmartMediaUtils {

bool PathIsWebUrl(const QString& sourceUrlOrPath)
{
    return sourceUrlOrPath.startsWith("http://", Qt::CaseInsensitive)
        || sourceUrlOrPath.startsWith("https://", Qt::CaseInsensitive);
}

StatusCodes LoadFileAsBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    // A folder counts as not found, too.
    if (!QFileInfo(path).isFile())
        return StatusCodes::FileNotFound;
    QFile file(path);
    // The size is checked first, so that a huge file is never read into memory.
    if (file.size() > LargestPictureBytes || !file.open(QIODevice::ReadOnly))
        return StatusCodes::FailedToReadFileFromDisc;
    bytes = file.readAll();
    // readAll returns what it got even on failure; the error state tells a broken read from an
    // empty file.
    return file.error() == QFile::NoError ? StatusCodes::Ok : StatusCodes::FailedToReadFileFromDisc;
}

StatusCodes TryCalculateImageOrientationFromBytes(const QByteArray& bytes, SmartMediaOrientation& orientation)
{
    const auto mode = Engine::ReadExifOrientation(bytes);
    orientation = mode ? SmartMediaOrientation(*mode) : SmartMediaOrientation::Identity();
    return mode ? StatusCodes::Ok : StatusCodes::FailedToReadMetadata;
}

// Exceptions derived from std::exception end here as a status, so a worker's caller has just the
// code to check.
LoadedPicture DecodeUpright(const QByteArray& bytes, int shortSide)
try {
    auto orientation = SmartMediaOrientation::Identity();
    if (const auto code = TryCalculateImageOrientationFromBytes(bytes, orientation); code != StatusCodes::Ok)
        return {code};
    // A picture that failed to decode stays null when transformed, so the one check below covers
    // both steps.
    const QImage image = Engine::DecodePicture(bytes, shortSide).transformed(orientation.Transform());
    return {image.isNull() ? StatusCodes::FailedToLoad : StatusCodes::Ok, image};
} catch (const std::exception&) {
    return {StatusCodes::UnexpectedErrorWhenLoading};
}

QString FormatTime(double timeInSeconds)
{
    // Fractions are cut off, so 59.9 gives "00:59". Negative times and NaN count as 0.
    const auto seconds = static_cast<qint64>(std::max(0.0, timeInSeconds));
    return seconds >= 3600 ? Engine::Format("{0:02}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                           : Engine::Format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

} // namespace Tillora::SmartMediaUtils
