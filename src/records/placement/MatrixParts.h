#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace Tillora {

/// A 4x4 transform taken apart.
struct MatrixParts {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    /// The rotation looks along the third column with the second as up; the scales are the columns' lengths.
    static MatrixParts Of(const QMatrix4x4& matrix);
    QMatrix4x4 ToMatrix() const;
};

} // namespace Tillora
