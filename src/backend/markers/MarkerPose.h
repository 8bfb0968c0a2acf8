#pragma once

#include "records/placement/TransformMatrixData.h"

#include <QQuaternion>
#include <QVector3D>

/// Markers are stored in the frame in which they are given, row by row, without a change of handedness.
namespace Tillora::MarkerPose {

TransformMatrixData ToMatrix(const QVector3D& localPos, const QQuaternion& localRot);
TransformMatrixPayloadInput ToPayload(const QVector3D& localPos, const QQuaternion& localRot);

// For the log.
QString Describe(const QVector3D& position);
QString Describe(const std::vector<float>& values);

} // namespace Tillora::MarkerPose
