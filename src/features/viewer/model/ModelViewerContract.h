#pragma once

#include "records/scene/PlacementContract.h"

#include <QImage>
#include <QMatrix4x4>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

// All that the viewer and its host know of each other.
namespace Tillora {

/// A printed picture to show in the model.
struct ModelViewerAnchorData {
    QString Id;
    QString Name;
    QMatrix4x4 Transform; ///< In the model file's frame. All zeros for an anchor without a pose.
    float SizeInCm = 0;
    QImage Texture; ///< Without one, the anchor shows as a marker.
};

/// What to show. Each answer stays the same during a load.
class IModelViewerDataProvider {
public:
    using AnchorList = std::vector<ModelViewerAnchorData>;
    using AssetList = std::vector<std::shared_ptr<IAssetData>>;

    virtual ~IModelViewerDataProvider() = default;

    virtual std::shared_ptr<ISceneObjectData> ModelData() const = 0;
    virtual const AnchorList& Anchors() const = 0;
    virtual const AssetList& Assets() const = 0;
};

/// How the viewer reports back. Any of them may be left empty.
struct ModelViewerCallbacks {
    std::function<void()> OnBackPressed;
    std::function<void(bool visible)> OnOverlayVisibilityChanged;
    std::function<void()> OnShowLoading;
    /// Once at the end of each load, whatever its outcome.
    std::function<void()> OnHideLoading;
    std::function<void(const QString& message)> OnError;
    std::function<void(const QString& anchorId)> OnAnchorSelected;
    /// The model and its anchors are placed; the tree and the camera come next.
    std::function<void(Engine::Transform* modelRoot)> OnModelReady;
};

} // namespace Tillora
