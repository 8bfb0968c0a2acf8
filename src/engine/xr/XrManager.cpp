/*
 * Creates, starts, stops and discards the one XR provider, doing nothing when there is none to act
 * on.
 */
#include "engine/xr/XrManager.h"

namespace Engine {

XrSessionState XrManager::State()
{
    return ActiveLoader() ? ActiveLoader()->State() : XrSessionState::None;
}

void XrManager::InitializeLoader()
{
    if (provider || !createProvider)
        return;
    provider = createProvider();
    OnLoaderChanged.Raise();
}

void XrManager::DeinitializeLoader()
{
    if (!provider)
        return;
    provider->Stop();
    provider.reset();
    // Raised after the reset, so listeners no longer find the provider that was just unloaded.
    OnLoaderChanged.Raise();
}

void XrManager::StartSubsystems()
{
    if (provider)
        provider->Start();
}

void XrManager::StopSubsystems()
{
    if (provider)
        provider->Stop();
}

} // namespace Engine
