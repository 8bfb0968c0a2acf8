/*
 * Reads and changes tasks in the backend without going through the app under test. Reading takes
 * the sandbox's whole state and searches it for the task; changing sends a GraphQL mutation over
 * HTTP under the colleague's login. Failures are thrown as exceptions, which end the test.
 */
#include "journeys/support/Colleague.h"

#include "engine/net/Http.h"

#include <boost/json.hpp>

namespace Testing {
namespace {

// The result points into `state`, which the caller owns and must keep alive for as long as it uses
// the task. An unknown id throws, so there is no null to check for.
const boost::json::object& StoredTask(const Sandbox& sandbox, quint64 taskId, boost::json::value& state)
{
    state = sandbox.State().Tree();
    for (const auto& row : state.at("tasks").as_array()) {
        if (row.at("id").to_number<quint64>() == taskId)
            return row.as_object();
    }
    throw std::runtime_error("no such task");
}

/// A mutation for Green Valley Farm; waits for its answer, which must be a success.
void Send(Journey& journey, const QString& login, const QString& document, const boost::json::object& variables)
{
    const boost::json::object body{{"query", document.toStdString()}, {"variables", variables}};
    const auto sent = Engine::HttpClient().Send({
        .url = journey.sandbox.Setting("backend.developmentURL"),
        .headers = {{"Authorization", journey.sandbox.Authorization(login)},
                    {"Organization", Sandbox::SeedId(2, 1)},
                    {"Content-Type", "application/json"}},
        .body = Engine::HttpBytes::Json(QByteArray::fromStdString(boost::json::serialize(body))),
    });
    // Waits through the journey, so the app under test keeps running and its toasts are still
    // noted meanwhile.
    journey.WaitUntil("the colleague's change", [&] { return sent.IsDone(); });
    const auto& answer = sent.Result();
    // GraphQL can report an error in the body of a successful HTTP answer, so the status alone
    // does not prove that the change was made.
    if (!answer.IsSuccess() || answer.body.contains("\"errors\""))
        throw std::runtime_error("the colleague's change failed: " + answer.body.toStdString());
}

} // namespace

QStringList StoredSteps(const Sandbox& sandbox, quint64 taskId)
{
    boost::json::value state;
    QStringList steps;
    for (const auto& step : StoredTask(sandbox, taskId, state).at("steps").as_array())
        steps.append(QString::fromStdString(std::string(step.at("content").as_string())));
    return steps;
}

void Colleague::RewordStep(quint64 taskId, const QString& from, const QString& to) const
{
    boost::json::value state;
    // Only the first step with exactly this text is changed. Its id is looked up here, so that
    // tests can name steps by what they say.
    for (const auto& step : StoredTask(journey.sandbox, taskId, state).at("steps").as_array()) {
        if (step.at("content").as_string() != from.toStdString())
            continue;
        boost::json::object variables{
            {"filter", {{"taskID", taskId}, {"stepID", step.at("id")}}},
            {"input", {{"content", to.toStdString()}}},
        };
        // Returning ends the search; the throw below is reached only when no step matched.
        return Send(journey, login,
                    "mutation ($filter: TaskStepFilter!, $input: TaskStepModificationPayload!) "
                    "{ updateTaskStep(filter: $filter, input: $input) { id } }",
                    variables);
    }
    throw std::runtime_error("no such step");
}

} // namespace Testing
