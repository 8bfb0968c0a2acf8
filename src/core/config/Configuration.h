#pragma once

#include "core/config/Config.h"
#include "engine/json/Value.h"
#include "identity/IdentitySettings.h"

/// The configuration file, read once at start-up (see config/example.json).
namespace Tillora::Configuration {

/// Checks what every run needs, and trusts the extra CA file if one is named.
/// @throws Engine::Json::Error with the key at fault as its path; the former configuration stays then
void Load(const QString& path);

const Config& Backend();
const IdentitySettings& Identity();
/// The value at a path such as "demo.modelUrl"; null when the file has none.
/// Read a whole section with `Json::Read<T>(At("demo"), "demo")`.
Engine::Json::Value At(const QString& path);

/// The one line that tells the user what is wrong with the file.
QString Explain(const QString& path, const Engine::Json::Error& error);

} // namespace Tillora::Configuration
