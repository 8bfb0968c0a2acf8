/*
 * Fetches content by the runtime type of its data: models go on to the glTF manager, and
 * annotations are cloned from a prefab. Data that fits neither, or that a manager turns down,
 * gives a default result, whose status is Failed. Callers should check IsOk() before they use the
 * content.
 */
#include "placement/content/AssetContentManager.h"

namespace Tillora {

// The data is taken by value, so the coroutine shares ownership of it while it is suspended.
Async<AssetContentFetchResult> ModelAssetContentManager::FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                                      Engine::Cancellation cancellation)
{
    const auto model = AsModelContent(contentData);
    if (!model)
        co_return {};
    // The test is case-sensitive and looks at the end of the whole URL: "chair.glb" passes,
    // "chair.obj" does not.
    if (const QString url = model->modelUrl(); !url.endsWith(".glb") && !url.endsWith(".gltf")) {
        Log::Error("model type is not glb or gltf. this is not supported");
        co_return {};
    }
    co_return co_await gltfAssetContentManager->FetchContent(model, cancellation);
}

AssetContentFetchResult
AnnotationAssetContentManager::FetchContent(const std::shared_ptr<IAssetContentData>& contentData) const
{
    const auto annotation = std::dynamic_pointer_cast<IAnnotationAssetContentData>(contentData);
    if (!annotation) {
        Log::Error("asset data is not AnnotationAssetData");
        return {};
    }
    // The prefab stays untouched; the text is set on the copy, which is placed below the tree's
    // root.
    auto* content =
        annotationAssetContentPrefab->GetTransform()->Clone(Node::Root())->GetComponent<AnnotationAssetContent>();
    content->SetAnnotation(annotation->annotation());
    return AssetContentFetchResult::Of(content);
}

Async<AssetContentFetchResult> AssetContentManager::FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                                 Engine::Cancellation cancellation)
{
    // Models are tested first, so data that implements both interfaces is fetched as a model.
    if (std::dynamic_pointer_cast<IModelAssetContentData>(contentData))
        co_return co_await modelAssetManager->FetchContent(contentData, cancellation);
    // This branch finishes without suspending, so the cancellation has no part in it.
    if (std::dynamic_pointer_cast<IAnnotationAssetContentData>(contentData))
        co_return annotationAssetManager->FetchContent(contentData);
    co_return {};
}

} // namespace Tillora
