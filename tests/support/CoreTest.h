#pragma once

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/settings/OptionsManager.h"
#include "core/settings/SettingsManager.h"
#include "support/RuntimeTest.h"

namespace Testing {

/// A windowless test with a fresh global object: `Bus()`, `Data()`, the priorities and the settings. Link `core`.
/// Add other managers with `globals->GraphQL = Spawn<GraphQLManager>()`.
class CoreTest : public RuntimeTest {
protected:
    CoreTest()
        : globals(Spawn<Tillora::AppGlobals>())
    {
        globals->Data = Spawn<Tillora::DataManager>();
        globals->Options = Spawn<Tillora::OptionsManager>();
        globals->Settings = Spawn<Tillora::SettingsManager>();
    }

    Engine::Ref<Tillora::AppGlobals> globals;
};

} // namespace Testing
