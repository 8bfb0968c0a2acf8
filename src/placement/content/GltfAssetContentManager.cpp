/*
 * Loads glTF models into a cache keyed by address and clones the cached content for each request.
 * FetchContent first makes sure through FetchGltAsset that the model is cached, then lets
 * GetAssetContent make the copy. The cached original stays inactive, so only its copies are ever
 * meant to be shown.
 */
#include "placement/content/GltfAssetContentManager.h"

#include "engine/gltf/GltfAsset.h"

namespace Tillora {
namespace {

// Switches off the model's first child and marks it as the content that GetAssetContent looks for.
// Without a child it only logs; the model is still cached, but GetAssetContent then gives null for
// it.
void PutAway(const Transform& loaded)
{
    auto* content = loaded.FirstChild();
    if (!content)
        return Log::Error("gltf asset should have a child");
    content->SetActive(false);
    content->AddComponent<ModelAssetContent>()->SetLayerRecursively(
        SceneObjectConstants::SceneObjectPlacementHiddenLayer);
}

} // namespace

std::shared_ptr<IModelAssetContentData> AsModelContent(const std::shared_ptr<IAssetContentData>& contentData)
{
    auto model = std::dynamic_pointer_cast<IModelAssetContentData>(contentData);
    if (!model)
        Log::Error("asset data is not ModelAssetData");
    return model;
}

Async<bool> GltfAssetContentManager::FetchGltAsset(QString url, Engine::Cancellation cancellation)
{
    // A missing key gives a null Ref, and so does an entry whose node is gone; both lead to a new
    // load.
    if (gltfCache.value(url))
        co_return true;
    if (IsDestroyed())
        co_return false;

    // Inactive while it loads, so that the cached model's renderers never wake.
    const Ref loaded = GetNode()->CreateChild<Transform>(url);
    loaded->SetActive(false);
    const Ref loader = loaded->AddComponent<Engine::GltfAsset>();
    if (!co_await loader->Load(url, cancellation))
        co_return false;
    // Content is instantiated by hand only if the loader created no children although the file
    // does have scenes.
    if (loaded->Children().empty() && loader->SceneCount() > 0) {
        Log::Warning("[GltfAssetContentManager] GLB had no default scene, instantiating scene 0 manually.");
        loader->InstantiateScene(0);
    }

    // The content must be inactive in its own right before its parent is activated, or its
    // renderers would wake here.
    PutAway(*loaded);
    loaded->SetActive(true);
    gltfCache.insert(url, loaded);
    co_return true;
}

Async<AssetContentFetchResult> GltfAssetContentManager::FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                                     Engine::Cancellation cancellation)
{
    const auto model = AsModelContent(contentData);
    if (!model || !co_await FetchGltAsset(model->modelUrl(), cancellation))
        co_return {};
    co_return AssetContentFetchResult::Of(GetAssetContent(model->modelUrl()));
}

ModelAssetContent* GltfAssetContentManager::GetAssetContent(const QString& url) const
{
    const auto loaded = gltfCache.value(url);
    const auto* content = loaded ? loaded->GetComponentInChildren<ModelAssetContent>() : nullptr;
    if (!content)
        return nullptr;
    const auto* original = content->GetTransform();
    auto* copy = original->Clone(Node::Root());
    // The copy hangs below the root instead of the loaded model's node, so the world position and
    // rotation are set again.
    copy->SetPositionAndRotation(original->Position(), original->Rotation());
    return copy->GetComponent<ModelAssetContent>();
}

Transform* GltfAssetContentManager::GetGltfAsset(const QString& url) const
{
    const auto loaded = gltfCache.value(url);
    if (!loaded)
        Log::Error("Could not find gltfAsset");
    return loaded;
}

} // namespace Tillora
