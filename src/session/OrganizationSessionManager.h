#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/organizations/OrganizationData.h"
#include "toolkit/input/OneAtATime.h"

namespace Tillora {

struct OrganizationRelatedResponseData;
struct RetrieveOrganizationsResponseData;

/// Changes the organization that the session works in. It shows nothing: its callers report the outcome.
///
/// Whatever fails, the backend's "Organization" header and the store end up on the same organization.
class OrganizationSessionManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For a new membership, which only a fresh access token knows of. A failed refresh logs the user out.
    Async<bool> SwitchAndReloadOrganizationAsync(QString organizationId);
    /// Reloads the user's organizations, and enters that one.
    Async<bool> LoadOrganizationDataAsync(QString currentOrganizationId);
    /// Makes it current at once and loads its data. On failure the one before it, if any, is current again.
    Async<bool> EnterOrganization(std::shared_ptr<OrganizationData> organization);
    /// Takes over changes to the organizations' own records.
    Async<bool> RefreshOrganizationList();
    /// Drops the current organization, which the user has left or deleted, for the first that remains.
    /// Nothing of that one is loaded yet.
    void ForgetCurrentOrganization();

protected:
    void OnEnable() override;

private:
    /// The backend says the user is no member of the current organization: once his list of organizations agrees,
    /// he is told, and goes on as after leaving it, on the page of the next one, or to create or join one.
    Async<> LeaveLostOrganization(QString organizationId);

    static Async<bool> RefreshTokenAndInitializeAsync();
    static Async<std::optional<RetrieveOrganizationsResponseData>> RetrieveOrganizations();
    static Async<std::optional<OrganizationRelatedResponseData>> RequestOrganizationRelatedData();

    OneAtATime leavingLost;
};

/// `AppGlobals::Instance->OrganizationSessionManager`.
OrganizationSessionManager& OrganizationSession();

/// Empty while the user has no organization.
QString CurrentOrganizationId();

/// Has the side menu and the header drawn again from the store.
void RefreshOverlayScene();

} // namespace Tillora
