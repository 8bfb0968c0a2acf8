/*
 * Looks up and removes registered assets by id with a linear search that passes over null entries.
 */
#include "placement/content/AssetManager.h"

namespace Tillora {

AssetManager::AssetList::iterator AssetManager::Find(const QString& assetId) const
{
    // The first match wins, so erasing it brings a later entry with the same id into effect.
    return std::ranges::find_if(*registeredAssetData,
                                [&assetId](const auto& asset) { return asset && asset->assetId() == assetId; });
}

std::shared_ptr<IAssetData> AssetManager::GetAssetDataById(const QString& assetId) const
{
    const auto found = Find(assetId);
    return found == registeredAssetData->end() ? nullptr : *found;
}

void AssetManager::ClearAssetDataById(const QString& assetId)
{
    if (const auto found = Find(assetId); found != registeredAssetData->end())
        registeredAssetData->erase(found);
}

} // namespace Tillora
