#pragma once

#include "engine/runtime/Ref.h"
#include "engine/scene3d/Transform.h"

namespace Tillora {

struct OffScreenObject {
    Engine::Ref<Engine::Transform> Target;
    QVector2D ScreenPosition;
    /// From the screen's centre, counter-clockwise from the right, in [0, 360).
    float Angle = 0;
};

/// Off-screen objects that lie in about the same direction.
class AngleCluster {
public:
    explicit AngleCluster(OffScreenObject object);

    void Merge(const AngleCluster& other);

    std::vector<OffScreenObject> Objects;
    float MeanAngle = 0;

private:
    QPointF directionSum;
};

/// In degrees, in [0, 360).
float AngleOf(const QPointF& direction);
QPointF DirectionAt(float degrees);
/// The shorter way round the circle.
float AngleDistance(float a, float b);

/// Merges the two nearest clusters (of equally near pairs, the earliest) while they are at most `mergeAngleThreshold`
/// apart. The clusters come in the order of their first objects.
std::vector<AngleCluster> ClusterByAngle(const std::vector<OffScreenObject>& objects, float mergeAngleThreshold);
/// Pushes apart those angles that are closer than `minSeparation`.
std::vector<float> SeparateAngles(std::vector<float> angles, float minSeparation, int iterations);

} // namespace Tillora
