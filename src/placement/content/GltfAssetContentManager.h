#pragma once

#include "engine/net/Cancellation.h"
#include "placement/content/AssetContent.h"

namespace Tillora {

/// Loads each model once, and hands out copies that share its meshes and materials. A loaded model is a child of this
/// component's node, named by its address, whose first child is the inactive content.
class GltfAssetContentManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes sure that the model is in the cache. False also when the load is called off.
    Async<bool> FetchGltAsset(QString url, Engine::Cancellation cancellation = {});
    /// Takes any address.
    Async<AssetContentFetchResult> FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                Engine::Cancellation cancellation = {});

    /// A new inactive copy, on the hidden layer and directly below the tree's root; null unless the model is cached.
    ModelAssetContent* GetAssetContent(const QString& url) const;
    /// Prefer this to a search by name: a failed load leaves an empty child of the same name behind.
    Transform* GetGltfAsset(const QString& url) const;
    /// Only forgets the models; they stay loaded.
    void ClearCache() { gltfCache.clear(); }

private:
    QHash<QString, Ref<Transform>> gltfCache;
};

/// Logs an error when the data is no model's.
std::shared_ptr<IModelAssetContentData> AsModelContent(const std::shared_ptr<IAssetContentData>& contentData);

} // namespace Tillora
