// tour_picture OUTPUT SCREEN...: puts the tour's screenshots side by side, at a size for a README.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int ScreenWidth = 240;
constexpr int Gap = 16;
constexpr qreal Radius = 14;
const QColor Background(0x0F1411); // the app's own

// Needs at least one screen, because the first one sets the height for the whole row. Three
// screens, the first 1080 by 2400, are drawn 240 by 533, in a picture 16 + 3 * 256 = 784 wide and
// 533 + 32 = 565 high.
QImage Composed(const QList<QImage>& screens)
{
    const int height = screens.first().height() * ScreenWidth / screens.first().width();
    QImage picture(Gap + int(screens.size()) * (ScreenWidth + Gap), height + 2 * Gap, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the fill is also what shows in the gaps and behind
    // the rounded corners.
    picture.fill(Background);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int index = 0; index < screens.size(); ++index) {
        const QRectF place(Gap + index * (ScreenWidth + Gap), Gap, ScreenWidth, height);
        QPainterPath rounded;
        rounded.addRoundedRect(place, Radius, Radius);
        // Each call replaces the previous clip, so a screen is cut by its own outline alone.
        painter.setClipPath(rounded);
        painter.drawImage(
            place, screens[index].scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return picture;
}

} // namespace

int main(int count, char** arguments)
{
    // The first argument is the program's name, so three are the least that give an output and one
    // screen.
    if (count < 3) {
        std::fprintf(stderr, "usage: tour_picture OUTPUT SCREEN...\n");
        return 2;
    }
    QList<QImage> screens;
    for (int index = 2; index < count; ++index) {
        QImage screen(QString::fromLocal8Bit(arguments[index]));
        if (screen.isNull()) {
            std::fprintf(stderr, "tour_picture: cannot read %s\n", arguments[index]);
            return 1;
        }
        screens.push_back(screen);
    }
    // For a PNG, quality 0 is the strongest compression.
    if (!Composed(screens).save(QString::fromLocal8Bit(arguments[1]), nullptr, 0)) {
        std::fprintf(stderr, "tour_picture: cannot write %s\n", arguments[1]);
        return 1;
    }
}
