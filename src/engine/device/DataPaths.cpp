/*
 * Resolves the app's two folders, creating them on request, either at the platform's standard
 * places or below one chosen root.
 */
#include "engine/device/DataPaths.h"

#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"

#include <QDir>
#include <QStandardPaths>

namespace Engine::DataPaths {
namespace {

// Empty means the standard places. With "/tmp/run" set, Persistent gives "/tmp/run/data".
QString root;

QString Folder(QStandardPaths::StandardLocation standard, const QString& nameBelowRoot)
{
    const QString path =
        root.isEmpty() ? QStandardPaths::writableLocation(standard) : QDir(root).filePath(nameBelowRoot);
    // A failure is only logged; the caller still gets the path.
    if (!QDir().mkpath(path))
        Log::Error("Could not create the folder {0}", path);
    return path;
}

} // namespace

QString Persistent()
{
    return Folder(QStandardPaths::AppDataLocation, "data");
}

QString Temporary()
{
    return Folder(QStandardPaths::CacheLocation, "cache");
}

void SetRoot(const QString& folder)
{
    // Made absolute, so a later change of working directory doesn't move the folders.
    root = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    Preferences::Reload();
}

} // namespace Engine::DataPaths
