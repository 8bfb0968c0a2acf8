#pragma once

#include "records/facilities/BimOperations.h"

#include <vector>

/// Turns the free-form properties of a BIM element into lines to read.
namespace Tillora::BimProperties {

struct Line {
    QString key;
    std::optional<QString> value; ///< A section's title has none.
};

/// Its identity, then its property sets, quantity sets, materials and other groups.
std::vector<Line> LinesOf(const BimElementDetails& details);

/// "Wall Common" for "Pset_WallCommon".
QString FormatSectionName(const QString& key);
QString FormatValue(const boost::json::value& value);

} // namespace Tillora::BimProperties
