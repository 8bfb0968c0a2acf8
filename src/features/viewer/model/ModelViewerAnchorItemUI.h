#pragma once

#include "features/viewer/model/ModelViewerContract.h"
#include "features/viewer/sheets/ModelViewerAnchorsPanel.h"

namespace Tillora {

/// An anchor's picture in the anchors sheet, for an anchor that the host gave the viewer.
class ModelViewerAnchorItemUI : public AnchorThumbnail {
public:
    void Setup(const ModelViewerAnchorData& anchorData, std::function<void(const ModelViewerAnchorData&)> callback)
    {
        Show(anchorData.Texture.isNull() ? thumbnailImage : anchorData.Texture, anchorData, std::move(callback));
    }
};

} // namespace Tillora
