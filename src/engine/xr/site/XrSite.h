#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene3d/Transform.h"
#include "engine/xr/site/Site.h"

namespace Engine {

/// The site that a scene offers to the simulated provider, which it also draws. With any other provider it is idle.
class XrSite : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)
    Q_PROPERTY(QColor skyColor MEMBER skyColor NOTIFY changed)

public:
    /// The layer that it is drawn on.
    static constexpr QLatin1String Layer{"Site"};

    /// Pictures without pixels or without a width are left out.
    void SetSite(Site value);

protected:
    void OnEnable() override;
    void OnDisable() override { Erase(); }

private:
    void Offer();
    void Draw();
    void Erase();

    Site site;
    Ref<Transform> drawing;
    bool shown = false;
    QColor skyColor{0xB9D8EC};
};

} // namespace Engine
