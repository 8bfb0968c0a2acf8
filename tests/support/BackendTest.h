#pragma once

#include "backend/GraphQLManager.h"
#include "engine/json/Json.h"
#include "identity/KeycloakManager.h"
#include "support/CoreTest.h"
#include "support/sandbox/Sandbox.h"

namespace Testing {

/// A windowless test whose gateway is signed in to a freshly seeded sandbox, as the owner of Green Valley Farm.
/// Link `backend`, `identity` and `test_sandbox`. Nothing answers a token refresh unless the test does.
class BackendTest : public CoreTest {
protected:
    BackendTest()
    {
        sandbox.Reset();
        globals->Keycloak = Spawn<Tillora::KeycloakManager>();
        globals->Keycloak->AuthEvents = Spawn<Tillora::KeycloakAuthEvents>();
        globals->GraphQL = Spawn<Tillora::GraphQLManager>();
        globals->GraphQL->config = Engine::Json::Read<Tillora::Config>(sandbox.Config()["backend"], "backend");

        Tillora::Data().currentOrganization->Id = Sandbox::SeedId(2, 1);
        Tillora::Data().organizations = {Tillora::Data().currentOrganization};
        SignIn("owner");
    }

    /// As the session start does it after a sign-in or a refresh: new tokens, and with them a new connection.
    void SignIn(const QString& login)
    {
        Tillora::Data().Auth = Engine::Json::Read<Tillora::AuthData>(sandbox.SignIn(login));
        Tillora::Bus().Networking.OnAuthenticationCompletedSuccessfully.Raise();
    }

    /// The data of a request that must succeed.
    template<class T>
    static T Fetch(const Tillora::Answer<T>& answer)
    {
        const auto result = Await(answer);
        if (!result.IsSuccess)
            throw std::runtime_error(result.ErrorMessage.toStdString());
        return *result.ResponseData;
    }

    Sandbox& sandbox = Sandbox::Shared();
};

} // namespace Testing
