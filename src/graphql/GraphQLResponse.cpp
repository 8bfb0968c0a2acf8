/*
 * Reads a response body into errors and a typed record, and turns JSON exceptions into
 * `GraphQLFailure`, so that callers have one type to catch.
 */
#include "graphql/GraphQLResponse.h"

#include <boost/core/demangle.hpp>

namespace GraphQLWrapper {

namespace Json = Engine::Json;

QString ResponseType::Name() const
{
    // Keeps what follows the last "::", so "GraphQLWrapper::Task" becomes "Task".
    return QString::fromStdString(boost::core::demangle(type->name())).section("::", -1);
}

GraphQLResponse GraphQLResponse::Read(const Json::Value& body, const ResponseType& type)
{
    GraphQLResponse response;
    try {
        // Errors are read before the data, so that the handler below knows whether there are any
        // when the data cannot be read.
        response.Errors = Json::Read<std::vector<GraphQLError>>(body["errors"], "errors");
        if (const auto data = body["data"]; !data.IsNull())
            response.Data = type.Read(data);
    } catch (const Json::ReadError& error) {
        // Errors null out the fields that they hit; they are the news then, and not the holes in the data.
        if (response.Errors.empty()) {
            GraphQLFailure failure(error.message, GraphQLFailure::Kind::UnreadableData);
            failure.path = error.path;
            throw failure;
        }
    }
    // A null `data` is accepted next to errors, with `Data` left null; {"data": null} alone is a
    // failure.
    if (!response.Data && response.Errors.empty()) {
        GraphQLFailure failure("The response holds neither data nor errors", GraphQLFailure::Kind::UnreadableData);
        failure.path = "data";
        throw failure;
    }
    return response;
}

Json::Value ParseBody(const QByteArray& text)
{
    try {
        return Json::Value::Parse(text);
    } catch (const Json::ParseError& error) {
        throw GraphQLFailure(error.message, GraphQLFailure::Kind::InvalidJson);
    }
}

} // namespace GraphQLWrapper
