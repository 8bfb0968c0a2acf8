/*
 * Indexes the configured fonts by type, and answers lookups from that index.
 */
#include "core/settings/Settings.h"

#include "engine/runtime/Log.h"

namespace Tillora {

void ApplicationSettings::InitializeFontDictionary()
{
    fontDictionary.clear();
    for (const auto& definition : fontDefinitions) {
        // emplace keeps the entry that is already there, so the first definition of a type wins.
        if (!fontDictionary.emplace(definition.fontType, definition.font).second)
            Engine::Log::Warning("Duplicate font enum entry: {0}", Engine::EnumName(definition.fontType));
    }
}

QString ApplicationSettings::GetFont(AppFonts fontType) const
{
    // Misses every type until InitializeFontDictionary has run.
    if (const auto found = fontDictionary.find(fontType); found != fontDictionary.end())
        return found->second;
    Engine::Log::Error("Font {0} not configured! Returning default", Engine::EnumName(fontType));
    return GetDefaultFont();
}

QString ApplicationSettings::GetDefaultFont() const
{
    // The default is the first definition, whatever its type.
    return fontDefinitions.empty() ? QString() : fontDefinitions.front().font;
}

} // namespace Tillora
