#pragma once

#include "records/scene/PlacementContract.h"

#include <QQuaternion>

namespace Tillora {

namespace SceneObjectPlacementUtils {

/// `Yminus`, with an error in the log, for a text that names no direction.
ObjectPivotDirection PivotDirectionFromString(const QString& text);
QString PivotDirectionToString(ObjectPivotDirection direction);
/// The inverse of the turn that the placement gives the content.
QQuaternion PivotDirectionToQuaternion(ObjectPivotDirection direction);

} // namespace SceneObjectPlacementUtils

namespace HelperUtils {

/// Such as "50.00cm", "1.00m" or "1.50Km".
QString FloatToMetersFormatter(float metres);

} // namespace HelperUtils
} // namespace Tillora
