#pragma once

#include <QVariantMap>

namespace Bench {

// Each loads the file in the same window, orbits it in the same way, and gives its raw figures.

/// Also tells where the model is, for the other one. Throws when the file is refused.
QVariantMap MeasureOurs(const QString& path);
QVariantMap MeasureRuntimeLoader(const QString& path, const QVariantMap& ours);

} // namespace Bench
