#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/scene/PlacementContract.h"

namespace Tillora {

/// The assets that scene objects can refer to. Of equal ids, the one registered first counts.
class AssetManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using AssetList = std::vector<std::shared_ptr<IAssetData>>;

    std::shared_ptr<IAssetData> GetAssetDataById(const QString& assetId) const;
    void RegisterAssetData(std::shared_ptr<IAssetData> asset) { registeredAssetData->push_back(std::move(asset)); }
    /// The registry becomes that very list.
    void RegisterNewAssetDataCollection(std::shared_ptr<AssetList> assets) { registeredAssetData = std::move(assets); }
    void ClearAssetDataById(const QString& assetId);
    void ClearAllAssetData() { registeredAssetData->clear(); }

private:
    AssetList::iterator Find(const QString& assetId) const;

    std::shared_ptr<AssetList> registeredAssetData = std::make_shared<AssetList>();
};

} // namespace Tillora
