#pragma once

#include <QQuaternion>
#include <QString>
#include <QVector3D>

namespace Tillora {

/// A task that has a place in a space. The pose is relative to the root of that space's anchor group.
struct MarkerLoadResult {
    QString SceneObjectId;
    /// In decimal digits.
    QString LinkedTaskId;
    QString TaskTitle;
    QString TaskDescription;
    QVector3D LocalPosition;
    QQuaternion LocalRotation;
    QString LocalizationProviderID;
};

} // namespace Tillora
