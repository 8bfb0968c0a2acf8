/*
 * Passes requests on to the active provider, if there is one, and mirrors its state in a property.
 */
#include "engine/xr/managers/XrSession.h"

#include "engine/xr/XrManager.h"

namespace Engine {

void XrSession::CheckAvailability()
{
    if (auto* provider = XrManager::ActiveLoader())
        provider->CheckAvailability();
}

void XrSession::Reset()
{
    if (auto* provider = XrManager::ActiveLoader())
        provider->Reset();
}

void XrSession::OnEnable()
{
    // Set by changes of state only, so the value stands until the next one.
    Listen(XrProvider::OnStateChanged,
           [this](XrSessionState state) { Set(unsupported, state == XrSessionState::Unsupported); });
}

} // namespace Engine
