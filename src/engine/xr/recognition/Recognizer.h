#pragma once

#include <QImage>
#include <QQuaternion>
#include <QVector3D>

#include <array>
#include <memory>
#include <vector>

namespace Engine::Recognition {

struct Reference;
class FeatureIndex;

using ReferencePtr = std::shared_ptr<const Reference>;

/// Prepares a picture that is printed `width` metres wide. Null when it is too plain to be recognised.
ReferencePtr Learn(const QString& name, const QImage& picture, float width);

/// A picture found in a frame.
struct Sighting {
    QString name;
    /// The printed width and height in metres.
    QSizeF size;
    /// In the frame's pixels, clockwise from the picture's top left.
    std::array<QPointF, 4> corners;
    /// As seen from a camera that looks along +Z with +Y up. The picture lies in its XZ plane, +Y out of it and +Z to
    /// its top.
    QVector3D position;
    QQuaternion rotation;
    /// The picture is near enough, and enough of it is in view, to build on this pose.
    bool poseIsGood = false;
};

/// Finds known pictures in camera frames. It never changes, so any thread may use it.
class Recognizer {
public:
    explicit Recognizer(std::vector<ReferencePtr> pictures);
    ~Recognizer();

    /// `fieldOfView` is the frame's vertical one, in degrees. The most convincing sighting comes first.
    std::vector<Sighting> Find(const QImage& frame, float fieldOfView) const;

private:
    std::vector<ReferencePtr> references;
    std::unique_ptr<const FeatureIndex> index;
};

} // namespace Engine::Recognition
