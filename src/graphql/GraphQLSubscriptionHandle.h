#pragma once

#include "engine/runtime/Event.h"
#include "graphql/GraphQLResult.h"
#include "graphql/GraphQLStream.h"
#include "graphql/GraphQLSubscriptionResult.h"

namespace GraphQLWrapper {

/// The part of a subscription's handle that does not depend on its record.
class GraphQLSubscriptionHandleBase : public Engine::Object,
                                      public std::enable_shared_from_this<GraphQLSubscriptionHandleBase> {
public:
    /// The server ended the stream.
    Engine::Event<> OnCompleted;
    /// The stream failed, or never began.
    Engine::Event<GraphQLFailure> OnError;

    /// From when the stream is attached until `Dispose`, even if it has ended meanwhile.
    bool IsActive() const { return _subscription != nullptr; }
    bool IsDisposed() const { return _disposed; }
    /// Ends the stream. Events that are queued already still reach the handlers that are left.
    void Dispose();

    /// A disposed handle ends the stream at once.
    void SetSubscription(std::unique_ptr<GraphQLStream> subscription);

    /// Set by whoever can renew the caller's credentials. Asked about errors that come before any data, it says
    /// whether the server refused the stream for them and the stream will be started anew; what the refused
    /// stream still sends is then dropped. It is asked once.
    std::function<bool(const std::vector<GraphQLError>&)> RenewsWhenRefused;
    /// Counts the refused streams; only the messages of the latest stream are passed on.
    int Attempt() const { return _attempt; }
    /// Whether these errors of the stream `attempt` are a refusal that `RenewsWhenRefused` takes care of.
    bool TakeRefusal(int attempt, const std::vector<GraphQLError>& errors);
    void MarkAnswered() { _answered = true; }
    /// `data` is the handle's record, or null.
    virtual void RaiseOnMessage(const GraphQLSubscriptionOutcome& outcome, std::shared_ptr<void> data) = 0;
    void RaiseOnCompleted();
    void RaiseOnError(const GraphQLFailure& failure);

protected:
    /// Runs `raise` in the next frame, and keeps the handle until then.
    void Enqueue(std::function<void()> raise);

private:
    std::unique_ptr<GraphQLStream> _subscription;
    bool _disposed = false;
    bool _answered = false;
    int _attempt = 0;
};

/// Follows one subscription, which ends with `Dispose` or with the last pointer to its handle.
/// Events come in a later frame, so handlers that are added right after its creation miss nothing.
template<class T>
class GraphQLSubscriptionHandle : public GraphQLSubscriptionHandleBase {
public:
    Engine::Event<GraphQLSubscriptionResult<T>> OnMessage;

    void RaiseOnMessage(const GraphQLSubscriptionResult<T>& result)
    {
        Enqueue([this, result] { OnMessage.Raise(result); });
    }

private:
    void RaiseOnMessage(const GraphQLSubscriptionOutcome& outcome, std::shared_ptr<void> data) override
    {
        RaiseOnMessage(data ? GraphQLSubscriptionResult<T>::Success(*static_cast<T*>(data.get()))
                            : GraphQLSubscriptionResult<T>{outcome});
    }
};

} // namespace GraphQLWrapper
