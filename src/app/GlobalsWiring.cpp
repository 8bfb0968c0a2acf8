/*
 * Looks up the managers among this component's children and stores them in the global object,
 * through which other code such as Gateway reaches them.
 */
#include "app/GlobalsWiring.h"

#include "backend/GraphQLManager.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/config/Configuration.h"
#include "core/settings/OptionsManager.h"
#include "core/settings/SettingsManager.h"
#include "features/ar/hazards/HazardManager.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/tasks/attachments/BatchPolicyHandler.h"
#include "identity/KeycloakManager.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"

namespace Tillora {

void GlobalsWiring::OnWake()
{
    auto& globals = *AppGlobals::Instance;
    Wire(globals.SceneHandler);
    Wire(globals.Data);
    Wire(globals.Options);
    Wire(globals.Settings);
    Wire(globals.TrackingImagesManager);
    Wire(globals.HazardManager);
    Wire(globals.Keycloak);
    // Needs the reference from the line above, and a configuration that is already loaded.
    globals.Keycloak->Configure(Configuration::Identity(), Configuration::Backend().GetTimeout());
    Wire(globals.BatchPolicyHandler);
    Wire(globals.OrganizationSessionManager);
    Wire(globals.GraphQL);
    // GraphQLManager reads its timeout from here when it creates a client, so this has to be set
    // before the first sign-in completes.
    globals.GraphQL->config = Configuration::Backend();
}

} // namespace Tillora
