#pragma once

#include "features/ar/site/GreenhouseSite.h"
#include "features/ar/tracking/AnchorGroupManager.h"

namespace Tillora {

/// The pictures of assets/demo-pictures, for the pages that track without the backend. It hangs them in the simulated
/// site; for a camera, print them 40 cm wide.
class DemoPictures : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::GreenhouseSite* site MEMBER site)
    /// If set, it gets them too.
    Q_PROPERTY(Tillora::AnchorGroupManager* anchorGroupManager MEMBER anchorGroupManager)

public:
    static const std::vector<LocalTrackedImage>& All();

    Ref<GreenhouseSite> site;
    Ref<AnchorGroupManager> anchorGroupManager;

protected:
    void OnWake() override;
};

} // namespace Tillora
