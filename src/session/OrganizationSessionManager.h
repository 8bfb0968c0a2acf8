#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/organizations/OrganizationData.h"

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
    /// After the user has left or deleted the current organization: goes on to the first one that the backend still
    /// lists, on its page, or to create or join one. One that he has lost meanwhile is told as lost.
    Async<> GoOnAfterLeaving();

protected:
    void OnEnable() override;

private:
    using Organizations = std::vector<std::shared_ptr<OrganizationData>>;

    /// The backend refuses the user as no member of this organization, and his list of organizations, `listed`,
    /// agrees: he is told, the organization leaves the store and the side menu, and when it is current once no
    /// switch is under way, he goes on as after leaving it.
    Async<> LeaveLostOrganization(QString organizationId, Organizations listed);
    /// Stores the organizations that the backend lists. Each one of the store that it no longer lists, but `left`,
    /// which the user has just left or deleted himself, he has lost meanwhile, and is told so.
    void TakeList(Organizations listed, const QString& left);
    /// Drops the current organization, and enters the first that remains, on its page; or opens the scene that
    /// creates or joins one.
    Async<> MoveOn();

    static Async<bool> RefreshTokenAndInitializeAsync();
    static Async<std::optional<RetrieveOrganizationsResponseData>>
    RetrieveOrganizations(std::optional<QString> organization = {});
    static Async<std::optional<OrganizationRelatedResponseData>> RequestOrganizationRelatedData();
};

/// `AppGlobals::Instance->OrganizationSessionManager`.
OrganizationSessionManager& OrganizationSession();

/// Empty while the user has no organization.
QString CurrentOrganizationId();

/// Has the side menu and the header drawn again from the store.
void RefreshOverlayScene();

} // namespace Tillora
