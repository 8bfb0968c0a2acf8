/*
 * Keeps a viewer's model, anchors and assets in plain memory behind the interfaces the viewer
 * reads. A host fills the provider through its setters and then initializes the viewer with it;
 * the setters themselves notify nobody.
 */
#pragma once

#include "features/viewer/model/ModelViewerContract.h"

// The least that a host needs to drive the viewer, without the app's records.
namespace Tillora {

// The transform starts as the identity, QMatrix4x4's default.
class SimpleSceneObjectData : public ISceneObjectData {
public:
    QMatrix4x4 GetTransformMatrix() const override { return transform; }
    void SetTransformMatrix(const QMatrix4x4& matrix) override { transform = matrix; }

private:
    QMatrix4x4 transform;
};

struct SimpleAssetData : IAssetData {
    QString assetId() const override { return id; }

    QString id;
};

// Both addresses are plain fields for the host to fill; one left unset is returned as an empty
// string.
struct SimpleModelAssetContentData : IModelAssetContentData {
    QString modelUrl() const override { return model; }
    QString thumbnailUrl() const override { return thumbnail; }

    QString model;
    QString thumbnail;
};

class ExampleDataProvider : public IModelViewerDataProvider {
public:
    std::shared_ptr<ISceneObjectData> ModelData() const override { return modelData; }
    // Anchors and assets are returned by reference, so later additions show through a reference
    // already held, but iterators may not survive them.
    const AnchorList& Anchors() const override { return anchors; }
    const AssetList& Assets() const override { return assets; }

    void SetModelData(std::shared_ptr<ISceneObjectData> value) { modelData = std::move(value); }
    void AddAnchor(ModelViewerAnchorData anchor) { anchors.push_back(std::move(anchor)); }
    void AddAsset(std::shared_ptr<IAssetData> asset) { assets.push_back(std::move(asset)); }
    void ClearAnchors() { anchors.clear(); }
    void ClearAssets() { assets.clear(); }

private:
    std::shared_ptr<ISceneObjectData> modelData;
    AnchorList anchors;
    AssetList assets;
};

} // namespace Tillora
