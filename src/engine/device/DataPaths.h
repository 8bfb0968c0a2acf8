#pragma once

#include <QString>

/// The folders in which the app keeps its files. Each exists once it has been asked for.
namespace Engine::DataPaths {

/// For what must last between runs: ~/.local/share/<app> by default.
QString Persistent();
/// For what may be thrown away: ~/.cache/<app> by default.
QString Temporary();

/// Keeps everything below `folder` from now on; an empty text brings back the defaults. As after a restart,
/// the preferences are read afresh.
void SetRoot(const QString& folder);

} // namespace Engine::DataPaths
