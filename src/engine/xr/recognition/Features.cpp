/*
 * Turns images into grey matrices, finds ORB corners in them, and maps between places on a picture
 * and pixels.
 */
#include "engine/xr/recognition/Features.h"

#include <QPainter>
#include <opencv2/features2d.hpp>

#include <cstring>

namespace Engine::Recognition {

namespace {

QImage OnWhite(const QImage& image)
{
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), image);
    return paper;
}

} // namespace

cv::Mat ToGrey(const QImage& image)
{
    QImage grey = (image.hasAlphaChannel() ? OnWhite(image) : image).convertToFormat(QImage::Format_Grayscale8);
    // The matrix only borrows the QImage's memory, which goes at the return, hence the clone. Qt
    // pads its rows to 4 bytes, so 101 pixels take 104.
    return cv::Mat(grey.height(), grey.width(), CV_8U, grey.bits(), grey.bytesPerLine()).clone();
}

std::vector<Feature> DetectFeatures(const cv::Mat& grey, int limit, const cv::Mat& mask)
{
    constexpr int Border = 16;
    // Corners are not looked for within the border, so a smaller image has no room for any.
    if (std::min(grey.cols, grey.rows) <= 2 * Border)
        return {};

    const auto orb = cv::ORB::create(limit);
    orb->setEdgeThreshold(Border);
    orb->setFastThreshold(12);
    std::vector<cv::KeyPoint> keys;
    cv::Mat descriptors;
    orb->detectAndCompute(grey, mask, keys, descriptors);

    std::vector<Feature> features(keys.size());
    for (int row = 0; row < descriptors.rows; ++row) {
        features[row].key = keys[row];
        // An ORB descriptor has 32 bytes, as many as four 64-bit words.
        std::memcpy(features[row].descriptor.data(), descriptors.ptr(row), sizeof(Descriptor));
    }
    return features;
}

cv::Matx33d UnitToPixels(cv::Size size)
{
    // At a width of 100, 0 goes to -0.5 and 1 to 99.5, the outer edges of the first and last
    // pixel.
    return {double(size.width), 0, -0.5, 0, double(size.height), -0.5, 0, 0, 1};
}

cv::Point2f Apply(const cv::Matx33d& homography, cv::Point2f point)
{
    const cv::Vec3d mapped = homography * cv::Vec3d(point.x, point.y, 1);
    return {float(mapped[0] / mapped[2]), float(mapped[1] / mapped[2])};
}

std::vector<cv::Point2f> Outline(const cv::Matx33d& homography)
{
    return {Apply(homography, {0, 0}), Apply(homography, {1, 0}), Apply(homography, {1, 1}), Apply(homography, {0, 1})};
}

} // namespace Engine::Recognition
