#pragma once

#include "engine/runtime/Vocabulary.h"
#include "identity/KeycloakCredentials.h"
#include "session/OrganizationLoading.h"

/// The steps from a sign-in to a working session. The requests leave the session store to their caller, who knows
/// whether the session has ended meanwhile.
namespace Tillora::SessionStart {

/// Stores the tokens and the user, and lets the gateway connect with them.
void InitializeAuthWithCredentials(const KeycloakCredentials& credentials);

/// Makes the organization of the last session current, or else the first. The list must not be empty.
void ChooseOrganization(const std::vector<std::shared_ptr<OrganizationData>>& organizations);

/// These two give nothing after a failure, which they have shown to the user.
Async<std::optional<RetrieveOrganizationsResponseData>> RetrieveOrganizations();
Async<std::optional<OrganizationRelatedResponseData>> RequestOrganizationRelatedData();

} // namespace Tillora::SessionStart
