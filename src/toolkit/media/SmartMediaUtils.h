#pragma once

#include "toolkit/media/SmartMediaOrientation.h"
#include "toolkit/media/SmartMediaStatus.h"

#include <QImage>

namespace Tillora::SmartMediaUtils {

/// No picture file is read or fetched beyond this.
constexpr qint64 LargestPictureBytes = 64 * 1024 * 1024;

struct LoadedPicture {
    StatusCodes code = StatusCodes::Ok;
    QImage image;
};

bool PathIsWebUrl(const QString& sourceUrlOrPath);
StatusCodes LoadFileAsBytes(const QString& path, QByteArray& bytes);
StatusCodes TryCalculateImageOrientationFromBytes(const QByteArray& bytes, SmartMediaOrientation& orientation);
/// Slow, so run it on a worker. `shortSide` is as for `Engine::DecodePicture`.
LoadedPicture DecodeUpright(const QByteArray& bytes, int shortSide = 0);
/// "01:05", and "01:01:05" from one hour on.
QString FormatTime(double timeInSeconds);

} // namespace Tillora::SmartMediaUtils
