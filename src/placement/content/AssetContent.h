#pragma once

#include "placement/SceneObjectConstants.h"
#include "records/scene/PlacementContract.h"

namespace Tillora {

/// On the root of a piece of content.
class AssetContent : public Engine::Component3D {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In world space, or in that of an ancestor.
    virtual Bounds GetContentBounds(const Transform* space = nullptr) const = 0;
    void SetLayerRecursively(const QString& layerName);
};

class ModelAssetContent : public AssetContent {
    Q_OBJECT
    QML_ELEMENT

public:
    Bounds GetContentBounds(const Transform* space = nullptr) const override;
    /// Of the meshes as they are, without their transforms.
    static Bounds CalculateMeshFilterBounds(const Node& root);
};

/// An annotation has a place, but nothing to show.
class AnnotationAssetContent : public AssetContent {
    Q_OBJECT
    QML_ELEMENT

public:
    Bounds GetContentBounds(const Transform* = nullptr) const override { return {}; }
    void SetAnnotation(const QString&) {}
};

/// Links placed content to its record.
class Asset : public Engine::Component3D {
    Q_OBJECT
    Q_PROPERTY(Tillora::AssetContent* content MEMBER Content)

public:
    const std::shared_ptr<IAssetData>& GetAssetData() const { return data; }
    void SetData(std::shared_ptr<IAssetData> value) { data = std::move(value); }

    std::shared_ptr<IAssetData> data;
    Ref<AssetContent> Content;
};

struct AssetContentFetchResult {
    enum class FetchStatusEnum { Failed, Ok };

    /// `Ok` with content, `Failed` without.
    static AssetContentFetchResult Of(Tillora::AssetContent* content)
    {
        return {content, content ? FetchStatusEnum::Ok : FetchStatusEnum::Failed};
    }

    bool IsOk() const { return FetchStatus == FetchStatusEnum::Ok; }

    /// An inactive copy, directly below the tree's root. The caller puts it somewhere or destroys it.
    Ref<Tillora::AssetContent> AssetContent;
    FetchStatusEnum FetchStatus = FetchStatusEnum::Failed;
    std::optional<QString> FetchFailError;
};

} // namespace Tillora
