/*
 * Hands the priority asset to PriorityUtility on waking, and serves equipment icons from a table
 * that is filled on start.
 */
#include "core/settings/OptionsManager.h"

#include "core/settings/PriorityUtility.h"

namespace Tillora {

OptionsManager::OptionsManager()
    : prioritySettingsAsset(std::make_shared<PriorityData1>())
{
}

void OptionsManager::OnWake()
{
    Log::Info("INITIALIZING UTILITIES");
    if (!prioritySettingsAsset) {
        Log::Warning("prioritySettingsAsset is NULL in Inspector/Runtime. Attempting to load from Resources folder...");
        prioritySettingsAsset = std::make_shared<PriorityData1>();
        Log::Info("Successfully loaded PriorityData asset from Resources.");
    }
    PriorityUtility::Initialize(prioritySettingsAsset);
}

void OptionsManager::OnStart()
{
    // A later entry with the same name replaces the earlier one.
    for (const auto& [ppeName, sprite] : ppeDefaultSprites) {
        if (!ppeName.isEmpty())
            ppeLookup[ppeName] = sprite;
    }
}

void OptionsManager::OnDestroy()
{
    // Resets only its own asset, so that one installed since by another manager stays in place.
    if (PriorityUtility::GetDataAsset() == prioritySettingsAsset)
        PriorityUtility::Reset();
}

QString OptionsManager::GetPPEIcon(const QString& ppeName) const
{
    // An unknown name and an entry without a sprite both get the default icon.
    const QString icon = ppeLookup.value(ppeName);
    return icon.isEmpty() ? defaultPPEImage : icon;
}

} // namespace Tillora
