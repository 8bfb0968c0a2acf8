#pragma once

#include "engine/json/Describe.h"
#include "engine/json/Value.h"

namespace GraphQLWrapper {

struct GraphQLResultErrorTypes {
    enum class ErrorTypeEnum {
        None,
        GraphQLError,
        HttpError,
        NetworkError,
        UnkownError,
        SerializationError,
        WebSocketError,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ErrorTypeEnum, None, GraphQLError, HttpError, NetworkError, UnkownError,
                               SerializationError, WebSocketError)
};

using ErrorTypeEnum = GraphQLResultErrorTypes::ErrorTypeEnum;

/// An entry of a response's "errors".
struct GraphQLError {
    /// The message and the path, as in "(Message: No) (Path: tasks -> 0)".
    QString Describe() const;

    QString Message;
    QStringList Path;
    Engine::Json::Value Extensions;
};
BOOST_DESCRIBE_STRUCT(GraphQLError, (), (Message, Path, Extensions))

/// How a query or mutation ended, apart from its data.
struct GraphQLOutcome {
    bool IsNetworkError() const { return ErrorType == ErrorTypeEnum::NetworkError; }
    void UpdateGraphQLErrorMessageAndCodes(const std::vector<GraphQLError>& errors);

    /// Data came, and no errors.
    bool IsSuccess = false;
    std::optional<int> HttpStatusCode;
    ErrorTypeEnum ErrorType = ErrorTypeEnum::None;
    QString ErrorMessage;
    QStringList GraphQLErrorCodes;
    /// The gateway counts the answers of a run: those that had come when this request went out, and this one's
    /// number. A load sent after a write's answer had come holds the write.
    quint64 AnswersBefore = 0;
    quint64 AnswerNumber = 0;
};

template<class T>
struct GraphQLResult : GraphQLOutcome {
    /// Always there on success; it can also come along with errors.
    std::optional<T> ResponseData;
};

/// A result whose record is known only to its `ResponseType`.
struct UntypedGraphQLResult : GraphQLOutcome {
    std::shared_ptr<void> ResponseData;
};

/// The body of a response, for requests that are posted by hand.
template<class T>
struct RawGraphQLResponse {
    std::optional<T> Data;
    std::vector<GraphQLError> Errors;

    BOOST_DESCRIBE_CLASS(RawGraphQLResponse, (), (Data, Errors), (), ())
};

} // namespace GraphQLWrapper
