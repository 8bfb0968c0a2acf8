#pragma once

#include "engine/json/Describe.h"

#include <QMatrix4x4>

namespace Tillora {

/// A 4x4 transform as 16 numbers, in the backend's right-handed frame (see CoordinateConverter).
struct TransformMatrixData {
    enum class TransformOrientationEnum { row_first, column_first };
    BOOST_DESCRIBE_NESTED_ENUM(TransformOrientationEnum, row_first, column_first)

    std::vector<float> data;
    TransformOrientationEnum orientation = TransformOrientationEnum::row_first;

    /// The identity, with a warning, unless there are exactly 16 numbers.
    QMatrix4x4 GetMatrix() const;
    /// Keeps the orientation.
    void SetMatrix(const QMatrix4x4& matrix);
    QString ToString() const;
};
BOOST_DESCRIBE_STRUCT(TransformMatrixData, (), (data, orientation))

/// The matrix as an image-anchor update sends it.
struct TransformMatrixDataNetwork {
    TransformMatrixDataNetwork() = default;
    explicit TransformMatrixDataNetwork(const TransformMatrixData& matrix);

    std::optional<QString> orientation;
    std::optional<std::vector<float>> data;
};
BOOST_DESCRIBE_STRUCT(TransformMatrixDataNetwork, (), (orientation, data))

/// The matrix as the position of a task or a device is sent.
struct TransformMatrixPayloadInput {
    std::vector<float> Data;
    QString Orientation;
};
BOOST_DESCRIBE_STRUCT(TransformMatrixPayloadInput, (), (Data, Orientation))

} // namespace Tillora
