#include "session/login/SessionStart.h"

#include "backend/GraphQLManager.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/device/Preferences.h"
#include "identity/KeycloakAuthUtils.h"
#include "toolkit/Feedback.h"

namespace Tillora::SessionStart {
namespace {

template<class T>
std::optional<T> DataOrReport(const GraphQLResult<T>& result, const char* successLine)
{
    if (result.IsSuccess) {
        Log::Info("{0}", successLine);
        return result.ResponseData;
    }
    NotifyNegative(result.ErrorMessage, {});
    Log::Error("{0}", Engine::EnumName(result.ErrorType));
    Log::Error("{0}", result.ErrorMessage);
    return std::nullopt;
}

} // namespace

void InitializeAuthWithCredentials(const KeycloakCredentials& credentials)
{
    Data().Auth = {
        .access_token = credentials.access_token,
        .expires_in = credentials.expires_in,
        .refresh_expires_in = credentials.refresh_expires_in,
        .refresh_token = credentials.refresh_token,
        .token_type = credentials.token_type,
        .id_token = credentials.id_token,
        .not_before_policy = credentials.not_before_policy,
        .session_state = credentials.session_state,
        .scope = credentials.scope,
    };

    // The session goes on without claims: whoever waits for the new connection must get it.
    std::optional<UserInfoKeyCloakData> claims;
    if (KeycloakAuthUtils::TryParseAccessToken(credentials.access_token, claims))
        Data().UserData = {
            *claims, {claims->Sub, claims->Email, claims->PreferredUsername, claims->GivenName, claims->FamilyName}};
    else
        Log::Error("The claims of the access token cannot be read.");

    Bus().Networking.OnAuthenticationCompletedSuccessfully.Raise();
}

void ChooseOrganization(const std::vector<std::shared_ptr<OrganizationData>>& organizations)
{
    const QString lastId = Engine::Preferences::GetString(LastOrganizationIdKey);
    Log::Info("{0}: {1}", LastOrganizationIdKey, lastId);
    const auto last = std::ranges::find(organizations, lastId, &OrganizationData::Id);
    const auto& chosen = last != organizations.end() ? *last : organizations.front();

    Log::Info("Setting organization header to: {0}", chosen->Id);
    Data().currentOrganization = chosen;
    Data().organizations = organizations;
    Gateway().SetOrganizationHeader(chosen->Id);
}

Async<std::optional<RetrieveOrganizationsResponseData>> RetrieveOrganizations()
{
    co_return DataOrReport(co_await OrganizationRequests::RetrieveOrganizations(), "RETRIEVED ORGANIZATIONS !");
}

Async<std::optional<OrganizationRelatedResponseData>> RequestOrganizationRelatedData()
{
    co_return DataOrReport(co_await RequestRelatedData(), "RETRIEVED ORGANIZATION DATA!!!");
}

} // namespace Tillora::SessionStart
