#pragma once

#include <QString>

/// Short texts that last between runs, in one file below the persistent data path. Main thread only.
namespace Engine::Preferences {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& defaultValue = {});
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);

/// Changes reach the disk only through this. A failure is logged, and the values stay for this run.
bool Save();
/// Drops unsaved changes; the next use reads the file again.
void Reload();

QString FilePath();

} // namespace Engine::Preferences
