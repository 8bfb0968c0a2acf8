#pragma once

#include <QImage>

#include <optional>

// For untrusted bytes, on any thread. Only raster formats are read: a vector picture can refer to other files.
namespace Engine {

/// The EXIF orientation, from 1 to 8; 1 when the picture has none. Empty when the bytes are no known picture.
std::optional<int> ReadExifOrientation(const QByteArray& bytes);

/// The pixels as they are stored, not turned; null when they are corrupt or too many. The picture is reduced until
/// its shorter side is at most `shortSide` (0 for no such limit) and it fits a texture.
QImage DecodePicture(const QByteArray& bytes, int shortSide = 0);

} // namespace Engine
