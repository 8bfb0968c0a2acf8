#pragma once

#include "engine/json/Describe.h"

#include <QColor>

namespace Tillora {

enum class TaskPriority { critical, high, medium, low, lowest };
BOOST_DESCRIBE_ENUM(TaskPriority, critical, high, medium, low, lowest)

/// How a priority is shown. The levels are known by their identity: see PriorityUtility.
struct PriorityLevelData1 {
    QString Name = QStringLiteral("Priority Name");
    QColor PriorityColor = Qt::white;
    QString PrioritySprite; ///< The name of an icon.
};

} // namespace Tillora
