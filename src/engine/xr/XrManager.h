#pragma once

#include "engine/runtime/Component.h"
#include "engine/xr/XrProvider.h"

namespace Engine {

/// Loads the provider, once for the app's life, and starts and stops it for each scene that uses it.
class XrManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<XrManager> Instance;
    /// Raised when a provider has been loaded or unloaded.
    static inline Event<> OnLoaderChanged;

    /// Null until a loader is initialised.
    static XrProvider* ActiveLoader() { return Instance ? Instance->provider.get() : nullptr; }
    static XrSessionState State();

    /// The active loader, if it is of that kind.
    template<class Provider>
    static Provider* Active()
    {
        return dynamic_cast<Provider*>(ActiveLoader());
    }

    /// Makes the provider; null when it cannot.
    std::function<std::unique_ptr<XrProvider>()> createProvider;

    void InitializeLoader();
    void DeinitializeLoader();
    void StartSubsystems();
    void StopSubsystems();

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnDestroy() override { DeinitializeLoader(); }

private:
    std::unique_ptr<XrProvider> provider;
};

} // namespace Engine
