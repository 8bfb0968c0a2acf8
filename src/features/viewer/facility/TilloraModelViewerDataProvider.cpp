/*
 * Answers the viewer's questions about what to show, reading from the session store behind Data().
 * The model is read from the current selection at each call, while the two lists are computed by
 * the free functions on first request and then held in the optionals. A change in the store
 * therefore reaches a list that is already built only after ClearCache.
 */
#include "features/viewer/facility/TilloraModelViewerDataProvider.h"

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "features/ar/pictures/TrackingImagesManager.h"

namespace Tillora {
namespace {

IModelViewerDataProvider::AnchorList ListAnchors()
{
    const auto& pictures = AppGlobals::Instance->TrackingImagesManager;
    IModelViewerDataProvider::AnchorList anchors;
    for (const auto& anchor : Data().AnchorsGroupToAnchorDataList(Data().DesiredAnchorGroup)) {
        const auto image = anchor ? anchor->Image() : nullptr;
        // An anchor without an image or a pose is left out. One that has both goes in even when
        // there is no picture manager, with a null texture.
        if (!image || !image->Transform)
            continue;
        anchors.push_back({.Id = anchor->Id,
                           .Name = anchor->Id,
                           .Transform = image->Transform->GetMatrix(),
                           .SizeInCm = image->SizeInCm,
                           .Texture = pictures ? pictures->GetDownloadedTexture(anchor->Id) : QImage()});
    }
    return anchors;
}

IModelViewerDataProvider::AssetList ListAssets()
{
    // A selected asset stands alone; otherwise every scene asset whose content is a model is
    // listed.
    if (Data().SelectedModelViewerAsset)
        return {Data().SelectedModelViewerAsset};

    IModelViewerDataProvider::AssetList models;
    for (const auto& asset : Data().SceneData.Assets.Items) {
        if (asset && std::dynamic_pointer_cast<ModelData>(asset->content))
            models.push_back(asset);
    }
    return models;
}

} // namespace

std::shared_ptr<ISceneObjectData> TilloraModelViewerDataProvider::ModelData() const
{
    return Data().SelectedModelViewerObject;
}

const IModelViewerDataProvider::AnchorList& TilloraModelViewerDataProvider::Anchors() const
{
    // The optional tells a list not yet built from one that was built empty, so an empty result is
    // kept as well. ClearCache ends the life of the list that this reference points to.
    return cachedAnchors ? *cachedAnchors : cachedAnchors.emplace(ListAnchors());
}

const IModelViewerDataProvider::AssetList& TilloraModelViewerDataProvider::Assets() const
{
    return cachedAssets ? *cachedAssets : cachedAssets.emplace(ListAssets());
}

void TilloraModelViewerDataProvider::ClearCache()
{
    cachedAnchors.reset();
    cachedAssets.reset();
}

} // namespace Tillora
