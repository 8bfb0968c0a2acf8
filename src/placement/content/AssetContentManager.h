/*
 * Three components turn an asset's content record into an AssetContentFetchResult: one for models,
 * one for annotations, and one that refers to both of them. Fetching a model may suspend and can
 * be called off, while annotation content comes back at once from a plain const call. The
 * references are QML properties, so the scene that declares these components has to connect them.
 */
#pragma once

#include "placement/content/GltfAssetContentManager.h"

namespace Tillora {

/// Takes the addresses that end in ".glb" or ".gltf".
class ModelAssetContentManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::GltfAssetContentManager* gltfAssetContentManager MEMBER gltfAssetContentManager)

public:
    // Takes the record by value, because the coroutine's own copy keeps it alive while the load is
    // suspended.
    Async<AssetContentFetchResult> FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                Engine::Cancellation cancellation = {});

    Ref<GltfAssetContentManager> gltfAssetContentManager;
};

class AnnotationAssetContentManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::AnnotationAssetContent* annotationAssetContentPrefab MEMBER annotationAssetContentPrefab)

public:
    // Nothing is awaited here, so a reference to the caller's pointer is enough.
    AssetContentFetchResult FetchContent(const std::shared_ptr<IAssetContentData>& contentData) const;

    Ref<AnnotationAssetContent> annotationAssetContentPrefab;
};

/// Turns an asset's content record into content, by the record's kind.
class AssetContentManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ModelAssetContentManager* modelAssetManager MEMBER modelAssetManager)
    Q_PROPERTY(Tillora::AnnotationAssetContentManager* annotationAssetManager MEMBER annotationAssetManager)

public:
    /// A called-off load gives no content.
    Async<AssetContentFetchResult> FetchContent(std::shared_ptr<IAssetContentData> contentData,
                                                Engine::Cancellation cancellation = {});

    Ref<ModelAssetContentManager> modelAssetManager;
    Ref<AnnotationAssetContentManager> annotationAssetManager;
};

} // namespace Tillora
