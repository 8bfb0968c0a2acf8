#pragma once

#include <QString>

namespace Engine {

/// Replaces the file at `path` in one step, so that a crash leaves the old content or the new, and makes it readable
/// by the user only. Logs why when it fails.
[[nodiscard]] bool WritePrivateFile(const QString& path, const QByteArray& content);

} // namespace Engine
