#pragma once

#include "graphql/GraphQLFailure.h"

#include <functional>
#include <memory>

namespace GraphQLWrapper {

class GraphQLSocket;
struct GraphQLResponse;

/// Hears what the server pushes for one subscription. `onFailure` or `onEnd` is the last call.
struct StreamObserver {
    std::function<void(const GraphQLResponse&)> onMessage;
    /// A message could not be read; the stream goes on.
    std::function<void(const GraphQLFailure&)> onUnreadableMessage;
    std::function<void(const GraphQLFailure&)> onFailure;
    std::function<void()> onEnd;
};

/// A running subscription. It keeps its websocket open, and destroying it tells the server to stop.
class GraphQLStream {
public:
    GraphQLStream(std::shared_ptr<GraphQLSocket> socket, QString id)
        : socket(std::move(socket))
        , id(std::move(id))
    {
    }
    Q_DISABLE_COPY_MOVE(GraphQLStream)
    ~GraphQLStream();

private:
    std::shared_ptr<GraphQLSocket> socket;
    QString id;
};

} // namespace GraphQLWrapper
