/*
 * Sends a capsule query and then a launch query over one connection, and reports a line from each
 * answer. A query is a struct with its text and operation name, which RequestOf turns into a
 * request. The response structs mirror the nesting of the fields asked for, and their
 * Boost.Describe lists make the members known to the JSON conversion. Succeeded stands between an
 * outcome and the use of its data.
 */
#include "devpages/graphql/DemoGraphQL.h"

#include "core/config/Configuration.h"
#include "graphql/GraphQLConnection.h"

namespace Tillora {

namespace {

struct DemoCapsuleParams {
    // Matches $capsuleId in the query apart from the case of the first letter, so the two names
    // have to change together.
    QString CapsuleId;
};
BOOST_DESCRIBE_STRUCT(DemoCapsuleParams, (), (CapsuleId))

struct DemoCapsuleData {
    QString Type;
    QString Status;
    int Test = 0; ///< Not asked for: a member that the answer lacks keeps its default.
};
BOOST_DESCRIBE_STRUCT(DemoCapsuleData, (), (Type, Status, Test))

struct DemoCapsuleResponse {
    DemoCapsuleData Capsule;
};
BOOST_DESCRIBE_STRUCT(DemoCapsuleResponse, (), (Capsule))

struct DemoRocket {
    QString rocket_name;
};
BOOST_DESCRIBE_STRUCT(DemoRocket, (), (rocket_name))

struct DemoLaunchLinks {
    QString video_link;
};
BOOST_DESCRIBE_STRUCT(DemoLaunchLinks, (), (video_link))

struct DemoLaunch {
    QString mission_name;
    QString launch_date_utc; ///< ISO 8601
    DemoRocket rocket;
    DemoLaunchLinks links;
};
BOOST_DESCRIBE_STRUCT(DemoLaunch, (), (mission_name, launch_date_utc, rocket, links))

struct DemoLatestLaunchResponse {
    DemoLaunch launchLatest;
};
BOOST_DESCRIBE_STRUCT(DemoLatestLaunchResponse, (), (launchLatest))

struct DemoCapsuleQuery {
    // Must equal the name after the keyword in the query text, since a GraphQL server uses it to
    // choose the operation to run.
    static QString GetOperationName() { return "Capsule"; }
    static QString GetQueryString()
    {
        return "query Capsule($capsuleId: ID!) { capsule(id: $capsuleId) { type status } }";
    }
};

struct DemoLatestLaunchQuery {
    static QString GetOperationName() { return "GetLatestLaunch"; }
    static QString GetQueryString()
    {
        return "query GetLatestLaunch { launchLatest { mission_name launch_date_utc rocket { rocket_name } links { "
               "video_link } } }";
    }
};

// The default leaves the variables empty, which suits the launch query, as it declares none.
template<class Query>
GraphQLWrapper::GraphQLRequest RequestOf(Engine::Json::Value variables = {})
{
    return {Query::GetQueryString(), std::move(variables), Query::GetOperationName()};
}

} // namespace

Async<> DemoGraphQL::DoSampleRequests()
{
    const GraphQLWrapper::GraphQLConnection connection(Configuration::At("demo.graphQLUrl").ToString());

    const DemoCapsuleParams params{Configuration::At("demo.capsuleId").ToString()};
    // The launch query is sent after this outcome has arrived, and is sent even if this one
    // failed.
    const auto capsule = co_await connection.SendQueryAsync<DemoCapsuleResponse>(
        RequestOf<DemoCapsuleQuery>(Engine::Json::ToValue(params)));
    if (Succeeded(capsule))
        Report("Capsule type: " + capsule.ResponseData->Capsule.Type);

    const auto launch =
        co_await connection.SendQueryAsync<DemoLatestLaunchResponse>(RequestOf<DemoLatestLaunchQuery>());
    if (Succeeded(launch))
        Report("Latest launched mission name: " + launch.ResponseData->launchLatest.mission_name);
}

// Takes the part of an outcome that does not depend on the response type, so it serves both
// queries. A failure adds two lines, the error type and then the message; the caller must not read
// ResponseData when this returns false.
bool DemoGraphQL::Succeeded(const GraphQLWrapper::GraphQLOutcome& outcome)
{
    if (!outcome.IsSuccess) {
        Report(Engine::EnumName(outcome.ErrorType));
        Report(outcome.ErrorMessage);
    }
    return outcome.IsSuccess;
}

} // namespace Tillora
