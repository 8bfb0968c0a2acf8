#pragma once

#include "engine/runtime/Event.h"
#include "engine/xr/XrImageLibrary.h"
#include "engine/xr/XrTypes.h"

namespace Engine {

/// What a device knows of the world around it. `XrManager` holds the one in use; scenes reach it through the
/// components of an `XrView`.
class XrProvider : public Object {
public:
    // Static, since listeners come and go regardless of which provider is loaded.
    static inline Event<XrSessionState> OnStateChanged;
    /// The camera's pose, picture or field of view.
    static inline Event<> OnCameraChanged;
    static inline Event<> OnPlanesChanged;
    /// All pictures in view, after each search.
    static inline Event<std::vector<XrSighting>> OnPicturesSeen;

    XrSessionState State() const { return state; }
    /// Leads to `Unsupported`, or to `Ready` unless the session is already beyond that.
    virtual void CheckAvailability();
    void Start();
    void Stop();
    bool IsRunning() const { return running; }
    /// Forgets what was learnt of the world.
    virtual void Reset() {}

    const Pose& CameraPose() const { return cameraPose; }
    /// What the view shows behind the scene; may be null.
    virtual QImage CameraPicture() const { return {}; }
    /// The view's vertical one, in degrees.
    virtual float FieldOfView() const { return 65; }
    void SetViewSize(QSizeF size);

    const std::vector<XrPlane>& Planes() const { return planes; }
    /// Null when the provider measures no depth.
    virtual std::shared_ptr<const XrDepthImage> DepthImage() { return nullptr; }
    /// Whether the provider will hold on to that place in the world. It answers in a later frame.
    virtual Async<bool> AddAnchor(Pose pose);

    /// The pictures that the provider knows, and whether anyone waits to hear of them.
    void SetSearch(XrImageLibraryPtr pictures, bool wanted);

protected:
    virtual bool IsSupported() const { return true; }
    virtual void Started() = 0;
    virtual void Stopped() {}
    /// The library, the wish for sightings or the view's size.
    virtual void SearchChanged() {}

    void SetState(XrSessionState value);
    void SetCameraPose(const Pose& pose);
    void SetPlanes(std::vector<XrPlane> value);

    QSizeF ViewSize() const { return viewSize; }
    const XrImageLibraryPtr& Library() const { return library; }
    bool AreSightingsWanted() const { return running && library && sightingsWanted; }

private:
    XrSessionState state = XrSessionState::None;
    bool running = false;
    Pose cameraPose;
    QSizeF viewSize{412, 892};
    std::vector<XrPlane> planes;
    XrImageLibraryPtr library;
    bool sightingsWanted = false;
};

} // namespace Engine
