#pragma once

#include "engine/xr/XrProvider.h"
#include "engine/xr/site/SiteSensor.h"

namespace Engine {

/// A provider that needs no hardware. It knows its own pose and the site's surfaces, but has to find the pictures in
/// camera frames, as any other provider does.
class SimulatedSite : public XrProvider {
public:
    const Site& GetSite() const { return *site; }
    /// The walker stays where they are.
    void SetSite(Site value);

    void MoveTo(const Pose& pose);
    /// Goes as much of `step` as the site's solid parts allow, sliding along them.
    void Walk(const QVector3D& step);
    /// In degrees: to the right, and down.
    void Turn(float yaw, float pitch);

    /// A frame has yet to be searched for pictures.
    bool IsSearching() const { return searching; }

    void Reset() override { MoveTo(site->start); }
    std::shared_ptr<const XrDepthImage> DepthImage() override;

protected:
    void Started() override;
    void SearchChanged() override;

private:
    SiteSensor Sensor() const { return {site, CameraPose(), FieldOfView(), ViewSize()}; }
    bool IsFree(const QVector3D& eyes) const;
    Async<> Search();

    std::shared_ptr<const Site> site = std::make_shared<Site>();
    std::shared_ptr<const XrDepthImage> depth;
    bool searching = false;
    bool viewChanged = false;
};

} // namespace Engine
