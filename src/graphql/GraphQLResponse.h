#pragma once

#include "engine/json/Json.h"
#include "engine/runtime/Async.h"
#include "graphql/GraphQLFailure.h"
#include "graphql/GraphQLResult.h"

#include <typeinfo>

namespace GraphQLWrapper {

/// The record that a response's data is read into. It lets all but the last step of a send be plain code.
class ResponseType {
public:
    template<class T>
    static ResponseType Of()
    {
        return {typeid(T), [](const Engine::Json::Value& data) -> std::shared_ptr<void> {
                    return std::make_shared<T>(Engine::Json::Read<T>(data, "data"));
                }};
    }

    /// Without its namespace.
    QString Name() const;
    std::shared_ptr<void> Read(const Engine::Json::Value& data) const { return read(data); }

private:
    using ReadFunction = std::shared_ptr<void> (*)(const Engine::Json::Value&);

    ResponseType(const std::type_info& type, ReadFunction read)
        : type(&type)
        , read(read)
    {
    }

    const std::type_info* type;
    ReadFunction read;
};

/// One response or pushed message: data, errors, or both.
struct GraphQLResponse {
    /// May run on any thread. Throws a `GraphQLFailure`, also for a response with neither data nor errors.
    static GraphQLResponse Read(const Engine::Json::Value& body, const ResponseType& type);

    std::shared_ptr<void> Data;
    std::vector<GraphQLError> Errors;
};

/// Throws a `GraphQLFailure` for a text that is not JSON.
Engine::Json::Value ParseBody(const QByteArray& text);

/// Gives the result of a send made with `ResponseType::Of<T>()` its type back.
template<class T>
Engine::Async<GraphQLResult<T>> Typed(Engine::Async<UntypedGraphQLResult> sent)
{
    const UntypedGraphQLResult untyped = co_await sent;
    GraphQLResult<T> result{{untyped}};
    if (untyped.ResponseData)
        result.ResponseData = std::move(*static_cast<T*>(untyped.ResponseData.get()));
    co_return result;
}

} // namespace GraphQLWrapper
