#pragma once

#include "engine/runtime/Clock.h"
#include "engine/xr/XrManager.h"

namespace Testing {

/// A provider that reports states, sightings and failures on cue.
class ScriptedProvider : public Engine::XrProvider {
public:
    using XrProvider::AreSightingsWanted;
    using XrProvider::SetPlanes;
    using XrProvider::SetState;

    /// Makes one the loader of `manager`, which owns it. Initialising the loader is left to the test.
    static ScriptedProvider* Install(Engine::XrManager& manager)
    {
        const auto provider = std::make_shared<std::unique_ptr<XrProvider>>(std::make_unique<ScriptedProvider>());
        manager.createProvider = [provider] { return std::move(*provider); };
        return static_cast<ScriptedProvider*>(provider->get());
    }

    void See(const std::vector<Engine::XrSighting>& sightings) const
    {
        if (AreSightingsWanted())
            OnPicturesSeen.Raise(sightings);
    }

    void CheckAvailability() override { SetState(availability); }
    void Reset() override { ++resets; }

    Engine::Async<bool> AddAnchor(Engine::Pose) override
    {
        const bool grant = grantsAnchors;
        co_await Engine::NextFrame();
        co_return grant;
    }

    Engine::XrSessionState availability = Engine::XrSessionState::Ready;
    Engine::XrSessionState stateOnStart = Engine::XrSessionState::SessionTracking;
    bool grantsAnchors = true;
    int resets = 0;

protected:
    void Started() override { SetState(stateOnStart); }
};

} // namespace Testing
