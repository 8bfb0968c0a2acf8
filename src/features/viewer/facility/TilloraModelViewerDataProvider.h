#pragma once

#include "features/viewer/model/ModelViewerContract.h"

#include <optional>

namespace Tillora {

/// The facility that the session store has selected for the viewer. Its lists are built on first use, and then kept.
class TilloraModelViewerDataProvider : public IModelViewerDataProvider {
public:
    std::shared_ptr<ISceneObjectData> ModelData() const override;
    const AnchorList& Anchors() const override;
    const AssetList& Assets() const override;

    void ClearCache();

private:
    mutable std::optional<AnchorList> cachedAnchors;
    mutable std::optional<AssetList> cachedAssets;
};

} // namespace Tillora
