/*
 * Makes repeatable camera frames of known geometry. Posters are drawn from seeded random shapes; a
 * shot holds a pose, projects the picture's corners through a pinhole camera, and renders the
 * picture warped to those corners on a cluttered wall with blur, light and noise. The corner
 * projection is shared by the random pose search, the rendering and the expected values in tests,
 * so a change there moves them together.
 */
#include "engine/xr/views/SyntheticViews.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>
#include <opencv2/imgproc.hpp>

namespace Testing {

namespace {

// Turns the picture's up axis, local Z, to the camera's Y, so that a picture lying in the XZ plane
// stands up.
const QQuaternion Upright = QQuaternion::fromAxisAndAngle(1, 0, 0, -90);

cv::RNG RandomFrom(unsigned seed, unsigned purpose)
{
    // The purpose keeps the streams for posters (1), poses (2) and frames (3) apart, so equal
    // seeds do not repeat the same numbers in them.
    cv::RNG random((seed + 1) * 0x9e3779b97f4a7c15ull + purpose);
    random.next();
    return random;
}

cv::Mat Shapes(cv::Size size, int count, int reach, cv::RNG& random)
{
    cv::Mat image(size, CV_8U, cv::Scalar(random.uniform(90, 220)));
    for (int shape = 0; shape < count; ++shape) {
        const cv::Point at(random.uniform(0, size.width), random.uniform(0, size.height));
        const auto near = [&] { return at + cv::Point{random.uniform(-reach, reach), random.uniform(-reach, reach)}; };
        const cv::Scalar shade(random.uniform(0, 256));
        if (shape % 4 == 0)
            cv::circle(image, at, random.uniform(4, reach / 2), shade, cv::FILLED, cv::LINE_AA);
        else if (shape % 4 == 1)
            cv::rectangle(image, at, near(), shade, cv::FILLED);
        else if (shape % 4 == 2)
            cv::fillConvexPoly(image, std::vector{at, near(), near()}, shade, cv::LINE_AA);
        else
            cv::putText(image, std::to_string(random.uniform(0, 100)), at, cv::FONT_HERSHEY_DUPLEX, 1.2, shade, 2,
                        cv::LINE_AA);
    }
    return image;
}

QImage ToImage(const cv::Mat& grey)
{
    // The image only borrows the matrix's pixels, which may be freed after the call, so it must be
    // copied.
    return QImage(grey.data, grey.cols, grey.rows, grey.step, QImage::Format_Grayscale8).copy();
}

bool IsInFrame(QPointF point)
{
    return QRectF({}, Shot::FrameSize).contains(point);
}

} // namespace

QImage Poster(unsigned seed)
{
    cv::RNG random = RandomFrom(seed, 1);
    return ToImage(Shapes({640, 480}, 220, 70, random));
}

Shot Shot::Facing(float distance)
{
    return {{0, 0, distance}, Upright};
}

Shot Shot::Random(unsigned seed)
{
    cv::RNG random = RandomFrom(seed, 2);
    const float distance = random.uniform(0.4f, 1.f);
    const float tilt = random.uniform(0.f, 45.f);
    Shot shot{.blur = random.uniform(0.5f, 1.5f), .noise = random.uniform(2.f, 6.f), .seed = seed};
    // Distance and tilt stay fixed while direction and turn are redrawn until a 4:3 picture, the
    // posters' shape, lies wholly in the frame.
    do {
        const QVector3D direction =
            QVector3D{random.uniform(-0.5f, 0.5f), random.uniform(-0.25f, 0.25f), 1}.normalized();
        const float tiltAxis = random.uniform(0.f, float(2 * M_PI));
        shot.position = direction * distance;
        // Applied from right to left: stand up, spin about the view axis, tilt about an axis
        // across it, then face along the line of sight.
        shot.rotation = QQuaternion::rotationTo({0, 0, 1}, direction)
            * QQuaternion::fromAxisAndAngle(std::cos(tiltAxis), std::sin(tiltAxis), 0, tilt)
            * QQuaternion::fromAxisAndAngle(0, 0, 1, random.uniform(0.f, 360.f)) * Upright;
    } while (!std::ranges::all_of(shot.Corners({4, 3}), IsInFrame));
    return shot;
}

std::array<QPointF, 4> Shot::Corners(QSize picture) const
{
    // The field of view is vertical: 360 / tan 21° is about 938 pixels, so a 0.2 m wide picture at
    // 0.5 m spans about 375.
    const float focal = FrameSize.height() / 2.f / std::tan(qDegreesToRadians(FieldOfView) / 2);
    const float height = width * picture.height() / picture.width();
    const auto project = [&](float right, float up) {
        const QVector3D point = position + rotation * QVector3D(right * width / 2, 0, up * height / 2);
        return QPointF(FrameSize.width() / 2.0 + focal * point.x() / point.z(),
                       FrameSize.height() / 2.0 - focal * point.y() / point.z());
    };
    return {project(-1, 1), project(1, 1), project(1, -1), project(-1, -1)};
}

QImage Shot::Take(const QImage& picture) const
{
    // Drawn at three times the size, so that each pixel averages what it covers, as a sensor's does.
    constexpr int Fine = 3;
    const cv::Size size(FrameSize.width(), FrameSize.height());
    cv::RNG random = RandomFrom(seed, 3);
    cv::Mat wall, frame;
    Shapes(size, 120, 160, random).convertTo(wall, CV_8U, 0.6, 50);
    cv::resize(wall, wall, {}, Fine, Fine, cv::INTER_NEAREST);

    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const float right = grey.width() - 0.5f;
    const float bottom = grey.height() - 0.5f;
    // OpenCV puts pixel centres at whole numbers, so the picture's outer edges lie at -0.5 and
    // size - 0.5. The order must match that of the projected corners.
    const std::vector<cv::Point2f> from{{-0.5, -0.5}, {right, -0.5}, {right, bottom}, {-0.5, bottom}};
    std::vector<cv::Point2f> to;
    for (const QPointF corner : Corners(picture.size()))
        to.emplace_back(corner.x() * Fine - 0.5, corner.y() * Fine - 0.5);
    cv::warpPerspective(cv::Mat(grey.height(), grey.width(), CV_8U, grey.bits(), grey.bytesPerLine()), wall,
                        cv::getPerspectiveTransform(from, to), wall.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::resize(wall, frame, size, 0, 0, cv::INTER_AREA);

    cv::Mat light(2, 3, CV_32F), grain(size, CV_32F);
    random.fill(light, cv::RNG::UNIFORM, 0.55, 1.05);
    cv::resize(light, light, size);
    random.fill(grain, cv::RNG::NORMAL, 0, noise);
    frame.convertTo(frame, CV_32F);
    // Blurred before the noise is added, which therefore stays sharp from pixel to pixel.
    cv::GaussianBlur(frame, frame, {}, blur);
    cv::Mat(frame.mul(light) + grain).convertTo(frame, CV_8U);
    return ToImage(frame);
}

void Film(const QImage& picture, const std::vector<Shot>& shots, const QString& file)
{
    const QTemporaryDir frames;
    for (std::size_t shot = 0; shot < shots.size(); ++shot)
        shots[shot].Take(picture).save(frames.filePath(QString("%1.bmp").arg(shot)));
    // Two pictures a second go in and ten come out, so each shot fills five frames. A failure to
    // start also gives a non-zero code.
    if (QProcess::execute("ffmpeg",
                          {"-v", "error", "-framerate", "2", "-i", frames.filePath("%d.bmp"), "-r", "10", "-preset",
                           "ultrafast", "-crf", "18", "-pix_fmt", "yuv420p", file})
        != 0)
        throw std::runtime_error("ffmpeg failed");
}

float DegreesBetween(const QQuaternion& a, const QQuaternion& b)
{
    // A quaternion and its negative are the same rotation; without the absolute value below, a
    // scalar of -1 would give 360° instead of 0.
    const QQuaternion turn = a.conjugated() * b;
    return qRadiansToDegrees(2 * std::atan2(turn.vector().length(), std::abs(turn.scalar())));
}

} // namespace Testing
