/*
 * Sends GraphQL requests and decides what becomes of an answer when the token, session or
 * organization has changed meanwhile. Send notes who asked and calls SendWithRefresh, which renews
 * a refused token and tries once more; Send then delivers the answer, drops it or keeps it until
 * its organization is current again. ClearConnection raises the counter session, by which
 * coroutines notice after a wait that their session has ended. The counter switches holds kept
 * answers back during a change of organization. Requests and subscriptions share one running token
 * refresh.
 */
#include "backend/GraphQLManager.h"

#include "backend/RequestFailure.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "identity/KeycloakManager.h"
#include "toolkit/Feedback.h"

namespace Tillora {

using GraphQLWrapper::UntypedGraphQLResult;

namespace {

/// Longer than the refresh request itself can take, so it ends only a wait that nobody will answer.
constexpr double RefreshLimitSeconds = 120;

Async<> FailAtLimit(Completion<bool> refreshed)
{
    // Runs beside the refresh and is not cancelled, so it resolves even when the refresh was
    // answered long ago; the first result has to be the one that counts.
    co_await RealSeconds(RefreshLimitSeconds);
    refreshed.Resolve(false);
}

} // namespace

GraphQLManager& Gateway()
{
    return *AppGlobals::Instance->GraphQL;
}

void GraphQLManager::OnEnable()
{
    Listen(Bus().Networking.OnAuthenticationCompletedSuccessfully, &GraphQLManager::CreateGraphQLClient);
}

// Also runs after a token refresh. The new Connection object is what tells SendWithRefresh and
// Resubscribe, which compare pointers, that the token has been renewed.
void GraphQLManager::CreateGraphQLClient()
{
    const DataManager& data = Data();
    Connection = std::make_shared<GraphQLWrapper::GraphQLConnection>(GetServerURL(), config.GetTimeout());
    Connection->UpdateAccessToken(data.Auth.AccessToken(), "");
    // Emptied first, so that setting the same organization again counts as a change and kept
    // answers are looked through again.
    organization.clear();
    if (!data.organizations.empty()) {
        // A current organization without an id does not count; the first of the list is then used.
        const bool chosen = data.currentOrganization && !data.currentOrganization->Id.isEmpty();
        const OrganizationData& organization = chosen ? *data.currentOrganization : *data.organizations.front();
        Log::Info("Setting organization header to: {0} with name {1}", organization.Id, organization.Name);
        SetOrganizationHeader(organization.Id);
    }
    Log::Info("GraphQL Client created and configured.");
    // Raised last, because PerformTokenRefresh takes it as success and the retry then uses the
    // finished connection.
    Bus().Networking.OnGraphQlClientInitialized.Raise();
}

void GraphQLManager::ClearConnection()
{
    // Marks requests still on their way as belonging to an ended session, so IsDropped refuses
    // their answers. It also makes EndSwitch ignore switches begun earlier, which is why switches
    // can go straight to 0.
    ++session;
    Connection.reset();
    LastRequest.reset();
    switches = 0;
    kept.clear();
    membershipChecks.clear();
}

void GraphQLManager::SetOrganizationHeader(const QString& organizationId)
{
    // During a switch the kept answers are left to EndSwitch. Otherwise they are handed on a frame
    // later, when the header below is already set.
    if (std::exchange(organization, organizationId) != organizationId && switches == 0)
        HandOnKeptAnswers();
    if (!Connection)
        return;
    if (organizationId.isEmpty())
        Connection->RemoveHeader("Organization");
    else
        Connection->AddHeader("Organization", organizationId);
}

// With an organization given, the request is bound to it and to this session now, and its answer
// outlasts a switch. Without one, For stays empty until Send fills it in. An empty string is not
// the same as none: it binds the request to no organization.
GraphQLManager::StoredRequest GraphQLManager::Stored(const GraphQLRequest& request, GraphQLRequestType type,
                                                     const GraphQLWrapper::ResponseType& responseType,
                                                     const std::optional<QString>& organization) const
{
    StoredRequest stored{request, type, responseType};
    if (organization)
        stored.For = Asker{session, *organization};
    stored.OutlastsSwitch = organization.has_value();
    return stored;
}

GraphQLManager::Switch GraphQLManager::BeginSwitch()
{
    ++switches;
    // Holds no object, only the action that ends the switch when the result is let go. The manager
    // may be gone by then, hence the check.
    return Switch(nullptr, [self = Ref(this), at = session](const void*) {
        if (self)
            self->EndSwitch(at);
    });
}

void GraphQLManager::EndSwitch(int sessionOfSwitch)
{
    // The session is compared before the count goes down: after ClearConnection has set it to 0,
    // an old switch would make it -1. Two overlapping switches count 2, 1, 0, and only the last
    // hands answers on.
    if (sessionOfSwitch == session && --switches == 0)
        HandOnKeptAnswers();
}

// With organization B current, a plain query asked for A is dropped, but a mutation for A is not.
// An ended session drops both.
bool GraphQLManager::IsDropped(const Asker& asker, const StoredRequest& request) const
{
    if (asker.session != session)
        return true;
    const bool write = request.RequestType == GraphQLRequestType::Mutation;
    return !write && !request.OutlastsSwitch && asker.organization != organization;
}

Async<UntypedGraphQLResult> GraphQLManager::Send(StoredRequest request)
{
    if (!request.For)
        request.For = CurrentAsker();
    // Fixed before the first wait, as the current organization can change while the request is
    // out.
    const Asker asker = *request.For;
    request.Request.Headers.Set("Organization", asker.organization);
    // A copy for the checks after the wait, since the request itself is moved away.
    const StoredRequest sent = request;
    // Lets a reader see whether other answers came in between: sent after 4 answers and overtaken
    // by one, a result gets AnswersBefore 4 and AnswerNumber 6.
    const quint64 answersBefore = answers;
    UntypedGraphQLResult result = co_await SendWithRefresh(std::move(request));
    result.AnswersBefore = answersBefore;
    result.AnswerNumber = ++answers;
    if (IsDropped(asker, sent)) {
        Log::Info("[GraphQL] An answer for organization {0} came after its session or organization had ended: "
                  "dropped.",
                  asker.organization);
        co_await Unwind();
    }
    const bool write = sent.RequestType == GraphQLRequestType::Mutation;
    if (write && !sent.OutlastsSwitch && !IsAtHome(asker.organization)) {
        Log::Info("[GraphQL] A write's answer for organization {0} came while it was not current: kept until it is.",
                  asker.organization);
        co_await KeepUntilBack(asker.organization);
    }
    co_return result;
}

Async<> GraphQLManager::KeepUntilBack(const QString& organization)
{
    const Completion<> back;
    // The listed copy shares its result with the one awaited here, so resolving it wakes the
    // caller.
    kept.push_back({organization, back});
    return back.Awaitable();
}

Async<> GraphQLManager::HandOnKeptAnswers()
{
    // The switch that made the organization current finishes first: its pages close, and its callers go on.
    co_await NextFrame();
    // Raised even when nothing was kept, but not if another switch has begun during the frame.
    if (switches == 0)
        Bus().OrganizationEvents.OnOrganizationSettled.Raise();
    // Taken out of the list before any is resolved, because a caller that goes on may change the
    // list during the loop.
    std::vector<Kept> ready;
    for (auto each = kept.begin(); each != kept.end();) {
        if (IsAtHome(each->organization)) {
            ready.push_back(std::move(*each));
            each = kept.erase(each);
        } else {
            ++each;
        }
    }
    if (ready.empty())
        co_return;
    Log::Info("[GraphQL] Handing on {0} kept answer(s) for organization {1}.", ready.size(), organization);
    const OverlayLeftAlone overlay;
    const int handedOnIn = session;
    for (const Kept& each : ready) {
        // What an answer leads to may end the session: the rest are then dropped, as at any log-out.
        if (session != handedOnIn)
            break;
        each.back.Resolve();
    }
}

Async<UntypedGraphQLResult> GraphQLManager::SendWithRefresh(StoredRequest request)
{
    // Compared after the waits: another connection means a renewed token, another session means
    // that the user's log-in has ended.
    const auto firstConnection = Connection;
    const int firstSession = session;
    // Answered with an error result, not an exception, and LastRequest stays as it was.
    if (!firstConnection)
        co_return {{.ErrorType = ErrorTypeEnum::UnkownError, .ErrorMessage = NotConnected}};

    LastRequest = request;
    // Reads Connection at each call, so the retry goes out on the one that the refresh has made.
    const auto send = [&] {
        return Connection->SendRequestByType(request.Request, request.RequestType, request.ResponseType);
    };
    const UntypedGraphQLResult result = co_await send();
    if (!result.GraphQLErrorCodes.contains(REFRESH_REQUIRED_CODE_ERROR_KEY) || session != firstSession)
        co_return result;

    Log::Warning("Request failed with 403 Forbidden. Assuming expired token and attempting refresh.");
    // A slow answer can come after the refresh that its quicker neighbours have caused.
    const bool refreshed = Connection != firstConnection || co_await HandleTokenRefresh();
    if (!refreshed || session != firstSession) {
        Log::Error("Token refresh failed. The original failed request will be returned.");
        co_return result;
    }
    Log::Info("Token refresh successful. Retrying original request...");
    // The only retry: a second refusal starts no further refresh, so this cannot go round in
    // circles.
    UntypedGraphQLResult retried = co_await send();
    const QString organization = request.For ? request.For->organization : QString();
    if (retried.GraphQLErrorCodes.contains(REFRESH_REQUIRED_CODE_ERROR_KEY) && session == firstSession
        && !organization.isEmpty()) {
        // Refused with a renewed token: the record itself, or the user as no member of its organization. Only his
        // list of organizations tells which, so the answer waits for it.
        const bool member = co_await IsStillMember(organization);
        retried.GraphQLErrorCodes.append(member ? StillMemberCode : NoMemberCode);
    }
    co_return retried;
}

// Requests refused together for one organization share a running check. A finished one is
// replaced, as the membership may have changed since.
Async<bool> GraphQLManager::IsStillMember(const QString& organization)
{
    const auto running = membershipChecks.find(organization);
    if (running != membershipChecks.end() && !running->second.IsDone())
        return running->second;
    return membershipChecks.insert_or_assign(organization, CheckMembership(organization)).first->second;
}

// Takes the name by value, because the coroutine can outlive the caller's string.
Async<bool> GraphQLManager::CheckMembership(QString organization)
{
    const int asked = session;
    // For no organization: the list is the user's whatever is current, and a refusal of it is no member's. The
    // request that a retry sends again stays the one that was refused.
    auto last = LastRequest;
    const auto listing = OrganizationRequests::RetrieveOrganizations(QString());
    // Put back before the wait and not after it, when a later request may have stored its own.
    LastRequest = std::move(last);
    const auto list = co_await listing;
    // Whatever is uncertain counts as still a member: an ended session or a failed listing gives
    // true. Only a list that lacks the organization gives false and reports the loss.
    if (session != asked)
        co_return true;
    if (!list.IsSuccess) {
        Log::Error("[GraphQL] Whether the user is still a member of organization {0} is unknown: {1}", organization,
                   list.ErrorMessage);
        co_return true;
    }
    const auto& listed = list.ResponseData->Organizations;
    if (std::ranges::any_of(listed, [&](const auto& each) { return each && each->Id == organization; })) {
        Log::Warning("[GraphQL] Organization {0}, which still lists the user as a member, refused a request.",
                     organization);
        co_return true;
    }
    Log::Warning("[GraphQL] Refused with a renewed token: the user is no member of organization {0}.", organization);
    Bus().OrganizationEvents.OnMembershipLost.Raise(organization, listed);
    co_return false;
}

void GraphQLManager::Subscribe(const GraphQLRequest& request, const GraphQLWrapper::ResponseType& type,
                               const std::shared_ptr<SubscriptionBase>& handle)
{
    if (!Connection)
        return handle->RaiseOnError(GraphQLWrapper::GraphQLFailure(NotConnected));
    // Weak, so that the callback, which the handle itself stores, keeps neither the handle nor a
    // replaced connection alive.
    const std::weak_ptr<GraphQLWrapper::GraphQLConnection> connection = Connection;
    const std::weak_ptr<SubscriptionBase> subscription = handle;
    handle->RenewsWhenRefused = [self = Ref(this), request, type, connection, subscription,
                                 firstSession = session](const std::vector<GraphQLWrapper::GraphQLError>& errors) {
        GraphQLOutcome refusal;
        refusal.UpdateGraphQLErrorMessageAndCodes(errors);
        // The manager is checked before its session is read, as it may be gone when the refusal
        // comes.
        if (!self || self->session != firstSession
            || !refusal.GraphQLErrorCodes.contains(REFRESH_REQUIRED_CODE_ERROR_KEY))
            return false;
        self->Resubscribe(request, type, connection, subscription);
        return true;
    };
    GraphQLWrapper::GraphQLConnectionSubscriptionExtensions::StartSubscriptionAsync(Connection->GetClient(), request,
                                                                                    type, handle);
}

Async<> GraphQLManager::Resubscribe(GraphQLRequest request, GraphQLWrapper::ResponseType type,
                                    std::weak_ptr<GraphQLWrapper::GraphQLConnection> refusedBy,
                                    std::weak_ptr<SubscriptionBase> handle)
{
    Log::Warning("A subscription was refused with 403 Forbidden. Assuming expired token and attempting refresh.");
    const Ref self(this);
    const int firstSession = session;
    // A connection already freed gives null, which differs from the current one and so counts as
    // renewed.
    const bool refreshed = refusedBy.lock() != Connection || co_await HandleTokenRefresh();
    // Locked only after the wait, so that a subscription nobody holds any more can end during the
    // refresh.
    const auto wanted = handle.lock();
    if (!self || !wanted || wanted->IsDisposed())
        co_return;
    if (!refreshed || session != firstSession || !Connection)
        co_return wanted->RaiseOnError(GraphQLWrapper::GraphQLFailure("The access token could not be renewed."));
    Log::Info("Token refresh successful. Starting the subscription again...");
    co_await GraphQLWrapper::GraphQLConnectionSubscriptionExtensions::StartSubscriptionAsync(Connection->GetClient(),
                                                                                             request, type, wanted);
}

Async<std::optional<UntypedGraphQLResult>> GraphQLManager::ResendLastRequestAsync()
{
    if (!LastRequest) {
        Log::Error("No last request to resend.");
        co_return std::nullopt;
    }
    try {
        // Sends a copy that still names its first asker, so it goes out for that organization even
        // when another is current.
        co_return co_await Send(*LastRequest);
    } catch (const std::exception& error) {
        Log::Error("Error resending last request: {0}", error.what());
        co_return std::nullopt;
    }
}

Async<bool> GraphQLManager::HandleTokenRefresh()
{
    // Callers refused at the same time wait for the same task; a new refresh starts only when the
    // last one is done.
    if (_refreshTokenTask && !_refreshTokenTask->IsDone()) {
        Log::Info("A token refresh is already in progress. Awaiting its completion.");
    } else {
        Log::Info("No active refresh task. Starting a new one.");
        _refreshTokenTask = PerformTokenRefresh();
    }
    return *_refreshTokenTask;
}

Async<bool> GraphQLManager::PerformTokenRefresh()
{
    const Ref<KeycloakAuthEvents> signIn = AppGlobals::Instance->Keycloak->AuthEvents;
    const Completion<bool> refreshed;
    // Waits for the new client and not just for the token, since the retry needs the new
    // connection. Both handlers are in place before the request is raised, so an immediate answer
    // is not missed.
    const auto onSuccess = Bus().Networking.OnGraphQlClientInitialized.Add(this, [refreshed] {
        Log::Info("Token successfully refreshed. Updating connection.");
        refreshed.Resolve(true);
    });
    const auto onFailure = signIn->OnRefreshTokenFailure.Add(this, [refreshed, signIn] {
        Log::Error("Token refresh failed. Triggering logout.");
        signIn->OnLogOutRequest.Raise();
        refreshed.Resolve(false);
    });
    FailAtLimit(refreshed);

    Log::Info("Invoking refresh token request.");
    signIn->OnRefreshTokenRequest.Raise();
    const bool outcome = co_await refreshed.Awaitable();
    // Handlers left in place would react to later refreshes too, and one failure would then raise
    // the log-out several times.
    onSuccess.Cancel();
    onFailure.Cancel();
    co_return outcome;
}

} // namespace Tillora
