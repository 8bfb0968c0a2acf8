/*
 * Converts between the stored 16 numbers and QMatrix4x4, honouring the stored orientation in both
 * directions.
 */
#include "records/placement/TransformMatrixData.h"

#include "engine/runtime/Log.h"

namespace Tillora {

using namespace Engine;

QMatrix4x4 TransformMatrixData::GetMatrix() const
{
    if (data.size() != 16) {
        Log::Warning("Invalid transform data. Expected 16 elements, got {0}. Returning identity matrix.", data.size());
        return {};
    }
    // QMatrix4x4 reads its input row by row. In column_first data the translation sits at indices
    // 12 to 14, which lands in the bottom row until the transpose moves it to the last column.
    const QMatrix4x4 rowByRow(data.data());
    return orientation == TransformOrientationEnum::column_first ? rowByRow.transposed() : rowByRow;
}

void TransformMatrixData::SetMatrix(const QMatrix4x4& matrix)
{
    // copyDataTo writes 16 floats, so the room must exist first.
    data.resize(16);
    (orientation == TransformOrientationEnum::column_first ? matrix.transposed() : matrix).copyDataTo(data.data());
}

QString TransformMatrixData::ToString() const
{
    QString text;
    for (const float element : data)
        text += QString::number(element, 'g', 7) + ", ";
    return text + '\n' + EnumName(orientation);
}

TransformMatrixDataNetwork::TransformMatrixDataNetwork(const TransformMatrixData& matrix)
    : orientation(EnumName(matrix.orientation))
    , data(matrix.data)
{
}

} // namespace Tillora
