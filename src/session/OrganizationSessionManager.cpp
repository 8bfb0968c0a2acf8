/*
 * Moves the session between organizations, with MakeCurrent as the place where the store, the
 * request header and the saved preference change together. Entering makes the organization
 * current, loads its related data, then its facilities and devices, and stores them. A log-out or
 * another switch can happen during any await, so the loading code notes the user and the
 * organization beforehand and drops the answer if they differ afterwards. Leaving takes the fresh
 * list, forgets the current organization, and enters the next one or opens the scene to create or
 * join one.
 */
#include "session/OrganizationSessionManager.h"

#include "backend/GraphQLManager.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "engine/device/Preferences.h"
#include "session/OrganizationLoading.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

using OrganizationPtr = std::shared_ptr<OrganizationData>;

OrganizationPtr FindOrganization(const QString& id)
{
    const auto& all = Data().organizations;
    // The list may hold null entries, hence the check before the id is read.
    const auto found = std::ranges::find_if(all, [&](const OrganizationPtr& each) { return each && each->Id == id; });
    return found == all.end() ? nullptr : *found;
}

/// The store, the header and the next sign-in follow together; with null, to no organization.
void MakeCurrent(OrganizationPtr organization)
{
    const QString previousId = CurrentOrganizationId();
    Data().currentOrganization = std::move(organization);
    // Read back from the store after the assignment, since the parameter has been moved from; a
    // null organization gives an empty id.
    const QString id = CurrentOrganizationId();
    Gateway().SetOrganizationHeader(id);
    Engine::Preferences::SetString(LastOrganizationIdKey, id);
    Engine::Preferences::Save();
    // Compares ids, not records: when RefreshOrganizationList puts in a newer record of the same
    // organization, no change is announced.
    if (id != previousId)
        Bus().OrganizationEvents.OnCurrentOrganizationChanged.Raise();
}

/// A log-out while a request was under way leaves its answer nobody to belong to.
bool IsStillSignedIn(const QString& userId)
{
    // Comparing ids also catches another user having signed in meanwhile.
    return Data().UserData.User.Id == userId;
}

} // namespace

void OrganizationSessionManager::OnEnable()
{
    Listen(Bus().OrganizationEvents.OnMembershipLost, &OrganizationSessionManager::LeaveLostOrganization);
}

Async<> OrganizationSessionManager::LeaveLostOrganization(QString organizationId, Organizations listed)
{
    // Every request that is under way comes back refused, and the first one that finds it lost tells it.
    if (!FindOrganization(organizationId))
        co_return;
    const QString userId = Data().UserData.User.Id;
    // Done before the first await, so that later refusals for the same organization stop at the
    // check above. Nothing is passed as left, because the user did not leave by himself and has to
    // be told.
    TakeList(std::move(listed), {});
    // A switch into it puts the one before back itself: what is current once it is over decides.
    while (Gateway().IsSwitching() && IsStillSignedIn(userId))
        co_await NextFrame();
    if (IsStillSignedIn(userId) && CurrentOrganizationId() == organizationId)
        co_await MoveOn();
}

void OrganizationSessionManager::TakeList(Organizations listed, const QString& left)
{
    const auto isListed = [&](const QString& id) {
        return std::ranges::any_of(listed, [&](const OrganizationPtr& each) { return each && each->Id == id; });
    };
    // Runs before the list is moved into the store, as it needs both lists. With 1, 2 and 3 in the
    // store, only 1 listed and 2 as left, the user is told about 3 alone.
    for (const auto& each : Data().organizations) {
        if (each && each->Id != left && !isListed(each->Id))
            NotifyNegative("Request Error", Format("You are no longer a member of {0}.", each->Name));
    }
    Data().organizations = std::move(listed);
    RefreshOverlayScene();
}

Async<> OrganizationSessionManager::GoOnAfterLeaving()
{
    const QString userId = Data().UserData.User.Id;
    // Noted before the await, so that TakeList does not report as lost the organization that the
    // user has just left.
    const QString left = CurrentOrganizationId();
    // For no organization: the one in the header is gone.
    const auto list = co_await RetrieveOrganizations(QString());
    if (!IsStillSignedIn(userId))
        co_return;
    // Without the list, the store's next one is tried.
    if (list)
        TakeList(list->Organizations, left);
    else
        NotifyNegative("Request Error", "Failed to load the organization");
    co_await MoveOn();
}

Async<> OrganizationSessionManager::MoveOn()
{
    const QString userId = Data().UserData.User.Id;
    ForgetCurrentOrganization();
    RefreshOverlayScene();
    if (Data().IsNoOrganizations())
        co_return co_await SwitchTo(SceneName::CreateJoinOrganizationScene);
    ShowLoading();
    // Not null, since the list is not empty and ForgetCurrentOrganization has made its first entry
    // current. EnterOrganization therefore notes this same organization as the previous one, and a
    // failed load leaves it current with the emptied data. The copy keeps the record alive even if
    // the list is replaced during the await.
    const OrganizationPtr next = Data().currentOrganization;
    // A next one that is lost as well has been told as such, and is left in turn.
    if (!co_await EnterOrganization(next) && IsStillSignedIn(userId) && FindOrganization(next->Id))
        NotifyNegative("Request Error", "Failed to load the organization");
    if (!IsStillSignedIn(userId))
        co_return;
    RefreshOverlayScene();
    if (Data().CurrentScene == SceneName::OrganizationScene)
        Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OrganizationScene);
    else
        co_await SwitchTo(SceneName::OrganizationScene);
}

Async<bool> OrganizationSessionManager::SwitchAndReloadOrganizationAsync(QString organizationId)
{
    if (organizationId.isEmpty()) {
        Log::Error("Organization ID cannot be null or empty.");
        co_return false;
    }
    if (!co_await RefreshTokenAndInitializeAsync()) {
        Log::Error("Failed to refresh token after organization change.");
        co_return false;
    }
    co_return co_await LoadOrganizationDataAsync(organizationId);
}

Async<bool> OrganizationSessionManager::LoadOrganizationDataAsync(QString currentOrganizationId)
{
    // Held in a local until this coroutine ends, so it spans the list request as well as the
    // switch that EnterOrganization begins. LeaveLostOrganization waits for switching to be over.
    const auto switching = Gateway().BeginSwitch();
    // Only the header moves here; the store keeps the former organization until EnterOrganization
    // makes the target current.
    Gateway().SetOrganizationHeader(currentOrganizationId);
    Log::Info("Setting organization header to: {0}", currentOrganizationId);

    const auto list = co_await RetrieveOrganizations();
    if (list)
        Data().organizations = list->Organizations;
    // Without a fresh list nothing is entered, and an id that the list does not contain fails in
    // the same way.
    const OrganizationPtr target = list ? FindOrganization(currentOrganizationId) : nullptr;
    if (target && co_await EnterOrganization(target))
        co_return true;

    Log::Error("The organization {0} could not be loaded.", currentOrganizationId);
    // The store is right in each case: it was never changed if the list or the target was missing,
    // and EnterOrganization has settled it otherwise. With A current and B requested, a failed
    // list request puts the header back to A.
    Gateway().SetOrganizationHeader(CurrentOrganizationId());
    if (list)
        RefreshOverlayScene();
    co_return false;
}

Async<bool> OrganizationSessionManager::EnterOrganization(OrganizationPtr organization)
{
    const auto switching = Gateway().BeginSwitch();
    const QString userId = Data().UserData.User.Id;
    // Has to be read before MakeCurrent, which overwrites it.
    const QString previousId = CurrentOrganizationId();
    // Before the request: a connection that a token refresh builds meanwhile takes its header from the store.
    MakeCurrent(std::move(organization));

    // Taken from the store because the parameter has been moved from. It is what the checks after
    // each await compare with.
    const QString enteredId = CurrentOrganizationId();
    const auto related = co_await RequestOrganizationRelatedData();
    // A later switch has taken over, and puts things right itself.
    if (!IsStillSignedIn(userId) || CurrentOrganizationId() != enteredId)
        co_return false;
    if (!related) {
        // Looked up by id, so a previous organization that is no longer listed does not come back.
        // If it does, the store still holds its related data, as nothing has been stored since; if
        // not, that data belongs to no current organization and is emptied.
        if (const auto previous = FindOrganization(previousId))
            MakeCurrent(previous);
        else
            Data().OrganizationRelatedData = {};
        co_return false;
    }
    StoreRelatedData(*related);

    // The related data holds no facilities, and every facility list of the screens reads them from the store.
    const auto facilities = RequestOrganizationFacilities();
    // Both requests are made before either is awaited, so the devices need not wait for the
    // facilities, and one check after both is enough.
    const auto devices = RequestOrganizationDevices(CurrentOrganizationId());
    const auto facilityList = co_await facilities;
    const auto deviceList = co_await devices;
    if (!IsStillSignedIn(userId) || CurrentOrganizationId() != enteredId)
        co_return false;
    // The overlay belongs to the switch, which goes on without them.
    StoreOrganizationFacilities(facilityList, {.logPrefix = "Failed to retrieve projects: ", .keepOverlay = true});
    StoreOrganizationDevices(deviceList, {.logPrefix = "[Devices] Failed to retrieve devices: ", .keepOverlay = true});
    // Comes after the facilities are stored: before that, Projects is empty and a chosen facility
    // would be dropped.
    Data().TaskRelatedData.TaskFilters.KeepOnlyThoseOf(Data().OrganizationRelatedData);
    // Also true when the facilities or devices failed to load; the store marks those failures, and
    // the switch stands.
    co_return true;
}

Async<bool> OrganizationSessionManager::RefreshOrganizationList()
{
    Log::Info("Attempting to refresh organization list...");
    const auto list = co_await RetrieveOrganizations();
    if (!list) {
        Log::Error("Failed to refresh the organization list. The response was null.");
        co_return false;
    }
    Data().organizations = list->Organizations;
    Log::Info("Organization list refreshed successfully.");

    // The new list brings new record objects while the current pointer still refers to the old
    // one, so it is pointed at the fresh record.
    if (const auto fresh = FindOrganization(CurrentOrganizationId())) {
        MakeCurrent(fresh);
        Log::Info("Current organization data for '{0}' has been updated.", fresh->Id);
    }
    RefreshOverlayScene();
    co_return true;
}

void OrganizationSessionManager::ForgetCurrentOrganization()
{
    auto& data = Data();
    const QString id = CurrentOrganizationId();
    Log::Info("Removing organization from data {0}", id);
    data.OrganizationRelatedData = {};
    data.FacilitiesLoad = {};
    data.Devices.clear();
    data.DevicesLoad = {};
    // Null entries go too, so that front() below is a real organization. With A, B and C in the
    // list and A current, B becomes current.
    std::erase_if(data.organizations, [&](const OrganizationPtr& each) { return !each || each->Id == id; });
    MakeCurrent(data.IsNoOrganizations() ? nullptr : data.organizations.front());
}

Async<bool> OrganizationSessionManager::RefreshTokenAndInitializeAsync()
{
    return Gateway().HandleTokenRefresh();
}

Async<std::optional<RetrieveOrganizationsResponseData>>
OrganizationSessionManager::RetrieveOrganizations(std::optional<QString> organization)
{
    const QString userId = Data().UserData.User.Id;
    const auto result = co_await OrganizationRequests().RetrieveOrganizations(organization);
    // An answer for a user who is no longer signed in is treated as a failure, so callers handle
    // both through the empty result.
    if (!result.IsSuccess || !IsStillSignedIn(userId)) {
        Log::Error("Error retrieving organizations: {0}", result.ErrorMessage);
        co_return std::nullopt;
    }
    Log::Info("RETRIEVED ORGANIZATIONS!");
    co_return result.ResponseData;
}

Async<std::optional<OrganizationRelatedResponseData>> OrganizationSessionManager::RequestOrganizationRelatedData()
{
    const auto result = co_await RequestRelatedData();
    if (!result.IsSuccess) {
        Log::Error("Error retrieving organization data: {0}", result.ErrorMessage);
        co_return std::nullopt;
    }
    // Listeners should use the argument: EnterOrganization has not put this answer into the store
    // yet.
    Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise(*result.ResponseData);
    Log::Info("RETRIEVED ORGANIZATION DATA!");
    co_return result.ResponseData;
}

// Call it only once AppGlobals has its instance and that holds the manager.
OrganizationSessionManager& OrganizationSession()
{
    return *AppGlobals::Instance->OrganizationSessionManager;
}

QString CurrentOrganizationId()
{
    const auto& current = Data().currentOrganization;
    return current ? current->Id : QString();
}

void RefreshOverlayScene()
{
    Bus().SceneHandlerEvents.RefreshScene.Raise(SceneName::OverlayScene);
}

} // namespace Tillora
