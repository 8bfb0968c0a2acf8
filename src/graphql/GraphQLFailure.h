#pragma once

#include <QString>

#include <stdexcept>

namespace GraphQLWrapper {

/// Why an exchange or a stream brought no response.
class GraphQLFailure : public std::runtime_error {
public:
    enum class Kind { InvalidJson, UnreadableData, HttpStatus, Network, Other };

    explicit GraphQLFailure(const QString& message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString())
        , Message(message)
        , kind(kind)
    {
    }

    QString Message;
    Kind kind;
    /// For `HttpStatus`.
    int status = 0;
    /// For `UnreadableData`: where reading stopped.
    QString path;
};

} // namespace GraphQLWrapper
