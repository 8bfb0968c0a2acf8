#pragma once

#include "engine/xr/XrManager.h"

namespace Tillora {

/// The app's `XrManager`: it loads the provider that the configuration's "ar" section asks for.
class ARProviderSetup : public Engine::XrManager {
    Q_OBJECT
    QML_ELEMENT

public:
    ARProviderSetup();
};

} // namespace Tillora
