#pragma once

#include <QString>

namespace Testing {

QString SourcePath(const QString& relative);
/// A place in `build/`, which all presets share.
QString BuildPath(const QString& relative);

} // namespace Testing
