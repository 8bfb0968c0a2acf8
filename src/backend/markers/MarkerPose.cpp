/*
 * Turns a marker's position and rotation into a matrix record and into the payload made from that
 * record, and formats poses for log lines.
 */
#include "backend/markers/MarkerPose.h"

#include "engine/runtime/Log.h"
#include "records/placement/MatrixParts.h"

#include <fmt/ranges.h>

namespace Tillora::MarkerPose {

TransformMatrixData ToMatrix(const QVector3D& localPos, const QQuaternion& localRot)
{
    TransformMatrixData matrix{.orientation = TransformMatrixData::TransformOrientationEnum::row_first};
    matrix.SetMatrix(MatrixParts{.position = localPos, .rotation = localRot}.ToMatrix());
    return matrix;
}

TransformMatrixPayloadInput ToPayload(const QVector3D& localPos, const QQuaternion& localRot)
{
    // Goes through ToMatrix, so the numbers and the orientation name that are sent agree with a
    // record built from the same pose.
    const TransformMatrixData matrix = ToMatrix(localPos, localRot);
    return {matrix.data, Engine::EnumName(matrix.orientation)};
}

QString Describe(const QVector3D& position)
{
    // Rounds to four decimals: an x of 1.23456 is shown as 1.2346.
    return Engine::Format("({:.4f}, {:.4f}, {:.4f})", position.x(), position.y(), position.z());
}

QString Describe(const std::vector<float>& values)
{
    return QString::fromStdString(fmt::format("{}", fmt::join(values, ", ")));
}

} // namespace Tillora::MarkerPose
