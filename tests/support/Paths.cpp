/*
 * Resolves relative paths against the source tree and the folder above the build directory.
 */
#include "support/Paths.h"

#include <QDir>

namespace Testing {

QString SourcePath(const QString& relative)
{
    return QDir(SOURCE_DIR).filePath(relative);
}

QString BuildPath(const QString& relative)
{
    return QDir::cleanPath(QStringLiteral(BUILD_DIR "/../") + relative);
}

} // namespace Testing
