#pragma once

#include "backend/Results.h"
#include "core/config/Config.h"
#include "graphql/GraphQLConnectionSubscriptionExtensions.h"

namespace Tillora {

using GraphQLWrapper::GraphQLRequest;

/// The app's one gateway to the backend. It builds a connection after each sign-in and token refresh; when the
/// backend turns the token down, it has the token refreshed and sends the request once more.
class GraphQLManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using GraphQLRequestType = GraphQLWrapper::GraphQLConnection::RequestType;

    static constexpr auto REFRESH_REQUIRED_CODE_ERROR_KEY = "Forbidden";
    static constexpr auto NotConnected = "GraphQL connection is not initialized. Wait for authentication to complete.";

    /// Whom a request is sent for: the session, counted by the log-outs, and the organization of its header.
    struct Asker {
        int session = 0;
        QString organization;
        bool operator==(const Asker&) const = default;
    };

    struct StoredRequest {
        GraphQLRequest Request;
        GraphQLRequestType RequestType;
        GraphQLWrapper::ResponseType ResponseType;
        /// Set as it is first sent. A resend after a token refresh, or a retry, goes for the same organization.
        std::optional<Asker> For;
        /// Work that goes on for its own organization after a switch, such as an upload, keeps its answers while
        /// the session lasts.
        bool OutlastsSwitch = false;
    };

    QString GetServerURL() const { return config.GetServerURL(); }
    void CreateGraphQLClient();
    /// For the log-out: later sends fail, and those under way are not repeated with the next user's token.
    void ClearConnection();
    /// Counts the log-outs: an answer that comes after a change belongs to a user who has gone.
    int Session() const { return session; }
    void SetOrganizationHeader(const QString& organizationId);
    Asker CurrentAsker() const { return {session, organization}; }
    /// A switch of organization is under way.
    bool IsSwitching() const { return switches > 0; }

    /// Held while the organization changes: a write's answer that comes meanwhile waits until the change is over.
    using Switch = std::shared_ptr<const void>;
    [[nodiscard]] Switch BeginSwitch();

    /// An answer belongs to the session and organization that asked. After a log-out it is dropped, and so is a
    /// read's after a switch: the work that waits for it ends there, unwound without running on. A write's answer
    /// is kept while the session lasts: the backend has done it or refused it, so what follows it must happen, in its
    /// own organization. When it comes while another organization is current, or during a switch, it is handed on
    /// once its organization is current again. With `organization`, the request goes for that organization
    /// whatever is current, for work that goes on after a switch, and its answer is handed on at once.
    template<class T>
    Answer<T> SendQueryWithAutoRefreshAsync(const GraphQLRequest& request,
                                            const std::optional<QString>& organization = {})
    {
        return GraphQLWrapper::Typed<T>(
            Send(Stored(request, GraphQLRequestType::Query, GraphQLWrapper::ResponseType::Of<T>(), organization)));
    }

    template<class T>
    Answer<T> SendMutationWithAutoRefreshAsync(const GraphQLRequest& request,
                                               const std::optional<QString>& organization = {})
    {
        return GraphQLWrapper::Typed<T>(
            Send(Stored(request, GraphQLRequestType::Mutation, GraphQLWrapper::ResponseType::Of<T>(), organization)));
    }

    Async<std::optional<GraphQLWrapper::UntypedGraphQLResult>> ResendLastRequestAsync();

    /// Joins the refresh that is running, or starts one. True once there is a connection with the new token.
    Async<bool> HandleTokenRefresh();

    /// Opens the no-internet popup, which calls `requestMethod` at each retry and stays until one succeeds.
    template<class T>
    void CreatePopupWithCallback(std::function<Answer<T>()> requestMethod,
                                 std::function<void(const GraphQLResult<T>&)> onSuccess)
    {
        OpenRetryPopup([requestMethod, onSuccess] { return Attempt<T>(requestMethod(), onSuccess); });
    }

    /// A stream that the backend refuses for an expired token, before it has sent anything, is started once more
    /// after the token has been refreshed, behind the same handle.
    template<class T>
    SubscriptionHandle<T> CreateSubscription(const GraphQLRequest& request)
    {
        auto handle = std::make_shared<GraphQLSubscriptionHandle<T>>();
        Subscribe(request, GraphQLWrapper::ResponseType::Of<T>(), handle);
        return handle;
    }

    /// Each handler may be empty.
    template<class T>
    SubscriptionHandle<T> CreateSubscription(const GraphQLRequest& request,
                                             std::function<void(const GraphQLSubscriptionResult<T>&)> onMessage,
                                             std::function<void(const GraphQLFailure&)> onError,
                                             std::function<void()> onCompleted)
    {
        auto handle = CreateSubscription<T>(request);
        if (onMessage)
            handle->OnMessage.Add(handle.get(), std::move(onMessage));
        if (onError)
            handle->OnError.Add(handle.get(), std::move(onError));
        if (onCompleted)
            handle->OnCompleted.Add(handle.get(), std::move(onCompleted));
        return handle;
    }

    Config config;
    /// Null while nobody is signed in.
    std::shared_ptr<GraphQLWrapper::GraphQLConnection> Connection;
    std::optional<StoredRequest> LastRequest;

protected:
    void OnEnable() override;

private:
    StoredRequest Stored(const GraphQLRequest& request, GraphQLRequestType type,
                         const GraphQLWrapper::ResponseType& responseType,
                         const std::optional<QString>& organization) const;
    bool IsDropped(const Asker& asker, const StoredRequest& request) const;
    bool IsAtHome(const QString& organization) const { return organization == this->organization && switches == 0; }
    /// Ends when `organization` is current again; unwound at a log-out.
    Async<> KeepUntilBack(const QString& organization);
    Async<> HandOnKeptAnswers();
    void EndSwitch(int sessionOfSwitch);
    Async<GraphQLWrapper::UntypedGraphQLResult> Send(StoredRequest request);
    Async<GraphQLWrapper::UntypedGraphQLResult> SendWithRefresh(StoredRequest request);
    Async<bool> PerformTokenRefresh();
    /// One check serves the refusals that come meanwhile; one that finds him no member raises `OnMembershipLost`.
    Async<bool> IsStillMember(const QString& organization);
    Async<bool> CheckMembership(QString organization);
    using SubscriptionBase = GraphQLWrapper::GraphQLSubscriptionHandleBase;
    void Subscribe(const GraphQLRequest& request, const GraphQLWrapper::ResponseType& type,
                   const std::shared_ptr<SubscriptionBase>& handle);
    Async<> Resubscribe(GraphQLRequest request, GraphQLWrapper::ResponseType type,
                        std::weak_ptr<GraphQLWrapper::GraphQLConnection> refusedBy,
                        std::weak_ptr<SubscriptionBase> handle);

    template<class T>
    static Async<GraphQLOutcome> Attempt(Answer<T> sent, std::function<void(const GraphQLResult<T>&)> onSuccess)
    {
        const GraphQLResult<T> result = co_await sent;
        if (result.IsSuccess)
            onSuccess(result);
        co_return result;
    }

    static void OpenRetryPopup(std::function<Async<GraphQLOutcome>()> attempt);

    std::optional<Async<bool>> _refreshTokenTask;
    /// Counts the log-outs.
    int session = 0;
    /// The "Organization" header of the requests, also while there is no connection.
    QString organization;
    /// Switches under way in this session.
    int switches = 0;
    /// Of the answers that came, for `GraphQLOutcome::AnswerNumber`.
    quint64 answers = 0;
    struct Kept {
        QString organization;
        Completion<> back;
    };
    std::vector<Kept> kept;
    std::map<QString, Async<bool>> membershipChecks;
};

/// `AppGlobals::Instance->GraphQL`.
GraphQLManager& Gateway();

} // namespace Tillora
