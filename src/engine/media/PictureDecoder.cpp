/*
 * Reads the orientation or the pixels of an encoded picture through QImageReader, checking format
 * and size before any pixels are decoded.
 */
#include "engine/media/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace Engine {
namespace {

constexpr qint64 MostPixels = 120'000'000;
constexpr double LongestSide = 4096;

struct PictureReader {
    explicit PictureReader(const QByteArray& bytes)
    {
        buffer.setData(bytes);
        reader.setDevice(&buffer);
        reader.setAutoTransform(false);
    }

    bool IsRaster() const
    {
        static const QByteArrayList formats{"jpeg", "jpg", "png", "webp", "gif", "bmp", "tiff", "tif"};
        return formats.contains(reader.format());
    }

    // Declared before the reader that uses it, so that it is destroyed after it.
    QBuffer buffer;
    QImageReader reader;
};

} // namespace

std::optional<int> ReadExifOrientation(const QByteArray& bytes)
{
    const PictureReader picture(bytes);
    if (!picture.IsRaster())
        return std::nullopt;
    // Indexed by Qt's flags: mirror 1, flip 2, quarter turn 4.
    constexpr int ExifValues[] = {1, 2, 4, 3, 6, 7, 5, 8};
    // A half turn is mirror and flip, 1 + 2, and index 3 gives 3; a quarter turn alone is index 4
    // and gives 6.
    return ExifValues[picture.reader.transformation().toInt() & 7];
}

QImage DecodePicture(const QByteArray& bytes, int shortSide)
{
    PictureReader picture(bytes);
    const QSize size = picture.IsRaster() ? picture.reader.size() : QSize();
    if (size.isEmpty() || qint64(size.width()) * size.height() > MostPixels)
        return {};

    double scale = LongestSide / std::max(size.width(), size.height());
    // With 6000x4000 and a `shortSide` of 1000, the scales are 0.68 and 0.25; the smaller one wins
    // and gives 1500x1000.
    if (shortSide > 0)
        scale = std::min(scale, double(shortSide) / std::min(size.width(), size.height()));
    // Pictures are never enlarged. A very thin one, such as 10000x1, would round to a height of 0
    // without the lower bound.
    if (scale < 1)
        picture.reader.setScaledSize((size * scale).expandedTo({1, 1}));
    return picture.reader.read();
}

} // namespace Engine
