/*
 * Holds the state that XR providers share and announces its changes. Start() and Stop() guard the
 * hooks of the derived class, so that Started() and Stopped() run in turn.
 */
#include "engine/xr/XrProvider.h"

#include "engine/runtime/Clock.h"

namespace Engine {

void XrProvider::CheckAvailability()
{
    if (running)
        return;
    SetState(XrSessionState::CheckingAvailability);
    SetState(IsSupported() ? XrSessionState::Ready : XrSessionState::Unsupported);
}

void XrProvider::Start()
{
    if (running || state == XrSessionState::Unsupported)
        return;
    running = true;
    Started();
}

void XrProvider::Stop()
{
    if (!std::exchange(running, false))
        return;
    Stopped();
    // The enum's order matters here: SessionTracking falls back to Ready, while Unsupported stays.
    SetState(std::min(state, XrSessionState::Ready));
}

void XrProvider::SetViewSize(QSizeF size)
{
    // An empty size is ignored, and the same size again starts no new search.
    if (!size.isEmpty() && std::exchange(viewSize, size) != size)
        SearchChanged();
}

Async<bool> XrProvider::AddAnchor(Pose)
{
    // The provider may be destroyed during the wait, so it is checked before its state is read.
    const Ref self(this);
    co_await NextFrame();
    co_return self&& state == XrSessionState::SessionTracking;
}

void XrProvider::SetSearch(XrImageLibraryPtr pictures, bool wanted)
{
    library = std::move(pictures);
    sightingsWanted = wanted;
    SearchChanged();
}

void XrProvider::SetState(XrSessionState value)
{
    // The new state is stored first, so listeners that ask State() get it too.
    if (std::exchange(state, value) != value)
        OnStateChanged.Raise(value);
}

void XrProvider::SetCameraPose(const Pose& pose)
{
    cameraPose = pose;
    OnCameraChanged.Raise();
}

void XrProvider::SetPlanes(std::vector<XrPlane> value)
{
    planes = std::move(value);
    OnPlanesChanged.Raise();
}

} // namespace Engine
