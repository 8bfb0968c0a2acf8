#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/xr/site/XrSite.h"
#include "features/ar/tracking/TrackedImage.h"

namespace Tillora {

/// Gives an AR view the greenhouse to simulate, with the organization's pictures on its walls.
///
/// A picture hangs where the configuration's "demo.pictures" says, or else at a spare place. The backend's poses
/// play no part: they are what calibration measures, and writing one must not move the picture.
class GreenhouseSite : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::XrSite* site MEMBER site)

public:
    /// Hangs these in place of the organization's.
    void UsePictures(std::vector<LocalTrackedImage> pictures);

    Ref<Engine::XrSite> site;

protected:
    void OnEnable() override;

private:
    void Rebuild();
    std::vector<LocalTrackedImage> Pictures() const;

    std::optional<std::vector<LocalTrackedImage>> ownPictures;
};

} // namespace Tillora
