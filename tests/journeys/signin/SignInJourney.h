/*
 * Fixture that lets sign-in tests read the running app's state directly instead of judging it from
 * the screen.
 */
#pragma once

#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "identity/KeycloakManager.h"
#include "journeys/support/Journey.h"
#include "session/SceneHandler.h"

class SignInJourney : public Testing::Journey {
protected:
    static inline const QString GreenValley = Testing::Sandbox::SeedId(2, 1);
    static inline const QString Hillside = Testing::Sandbox::SeedId(2, 2);

    /* AppGlobals::Instance must be set by then, here and in IsOpen; neither checks it for null. */
    static Tillora::KeycloakManager& Keycloak() { return *Tillora::AppGlobals::Instance->Keycloak; }
    static QString SignedInUser() { return Tillora::Data().UserData.User.Username; }
    static bool IsOpen(Tillora::SceneName scene)
    {
        return Tillora::AppGlobals::Instance->SceneHandler->IsSceneLoaded(scene);
    }
};
