/*
 * Runs every action of the three tables with every kind of fault and checks that, in the end, it
 * is done exactly once. The test opens the action's screen, starts to count toasts and requests,
 * and hands over to one of three procedures: a failed answer with a retry, an expired token, or an
 * answer that comes after the user has left. What was done is read from the sandbox's state
 * through the action's own `timesDone`.
 */
#include "engine/json/Describe.h"
#include "engine/widgets/Toast.h"
#include "journeys/faults/Action.h"
#include "journeys/faults/Cases.h"
#include "toolkit/feedback/NotificationGlobalManager.h"

#include <boost/json.hpp>

namespace Testing {

// Rows that lack the member, or hold null or a number in it, are passed over. The table itself has
// to be an array: as_array() throws for anything else.
int RowsWith(const Engine::Json::Value& state, std::string_view table, std::string_view member, const QString& text)
{
    const auto& rows = state[table].Tree().as_array();
    return int(std::ranges::count_if(rows, [&](const auto& row) {
        const auto* value = row.as_object().if_contains(member);
        return value && value->is_string() && value->as_string() == text.toStdString();
    }));
}

namespace {

using namespace Tillora;

// The first five are failures that the user is told of and retries. The last two have to end well
// without a retry.
enum class Fault { Dropped, Http500, GraphQLError, NullData, WrongType, ExpiredToken, HeldPastTheScene };
BOOST_DESCRIBE_ENUM(Fault, Dropped, Http500, GraphQLError, NullData, WrongType, ExpiredToken, HeldPastTheScene)

class Faults : public ARJourney, public testing::WithParamInterface<std::tuple<Action, Fault>> {
protected:
    const Action& action() const { return std::get<Action>(GetParam()); }

    /// Counts the toasts of each kind from here on.
    void WatchToasts()
    {
        // The manager may not exist yet right after the screen has opened, and the connections
        // below need it.
        WaitUntil("the toasts", [] { return NotificationGlobalManager::Instance != nullptr; });
        const NotificationGlobalManager* manager = NotificationGlobalManager::Instance;
        // `changed` comes for the closing of a toast as well. IsOpen() adds 1 when it is open and
        // 0 when it is closed, so a closing does not count.
        QObject::connect(manager->positiveNotification, &Engine::Toast::changed, manager,
                         [this] { positives += NotificationGlobalManager::Instance->positiveNotification->IsOpen(); });
        QObject::connect(manager->negativeNotification, &Engine::Toast::changed, manager,
                         [this] { negatives += NotificationGlobalManager::Instance->negativeNotification->IsOpen(); });
    }

    int TimesDone() const { return action().timesDone(sandbox.State()); }

    /// The calls that the action's fault applies to.
    std::size_t Calls() const
    {
        // An action without a path matches all requests of its operation, since every string
        // starts with the empty one.
        return std::ranges::count_if(sandbox.Requests(action().operation),
                                     [this](const auto& request) { return request.path.startsWith(action().path); });
    }

    /// The answer fails: the user is told, nothing is left up, nothing is announced, and the action works after.
    void ExpectFailure(Sandbox::Fault fault)
    {
        // The caller says only how the answer fails; which request it hits is filled in here from
        // the action.
        fault.operation = action().operation;
        fault.path = action().path;
        sandbox.AddFault(fault);
        action().start(*this);
        WaitUntil("the failure to be told", [this] { return negatives > 0; });
        WaitUntilLoaded();
        TakeToasts();
        EXPECT_EQ(positives, 0) << "a success was announced";
        // The failed try may leave nothing behind. With the 1 expected after the retry, this also
        // rules out that the first try was carried out late and the action done twice.
        EXPECT_EQ(TimesDone(), 0);

        positives = 0;
        action().retry(*this);
        action().seeDone(*this);
        WaitUntilLoaded();
        EXPECT_EQ(TimesDone(), 1);
    }

    void ExpectDoneOnceAfterExpiry()
    {
        sandbox.ExpireTokens();
        action().start(*this);
        action().seeDone(*this);
        WaitUntilLoaded();
        EXPECT_EQ(TimesDone(), 1);
        // Without this check the test would also pass if the old token had simply been accepted.
        EXPECT_FALSE(sandbox.Requests("refresh_token").empty());
    }

    void ExpectDoneOnceAfterLeaving()
    {
        sandbox.AddFault({.operation = action().operation, .path = action().path, .hold = true});
        action().start(*this);
        WaitUntil("the request to be held", [this] { return sandbox.HeldCount() > 0; });
        // The order matters: the user leaves while the request is held, and only then may the
        // answer come, so that it finds its scene gone.
        action().leave(*this);
        sandbox.Release();
        action().seeAnswered(*this);
        WaitUntilLoaded();
        TakeToasts();
        EXPECT_EQ(TimesDone(), 1);
        // A read asks again when the user comes back, so its calls are not counted, but it must
        // not show an error. A write must have been sent once and not again.
        if (action().read)
            EXPECT_EQ(negatives, 0) << "coming back showed an error";
        else
            EXPECT_EQ(Calls(), 1);
    }

    int positives = 0;
    int negatives = 0;
};

TEST_P(Faults, LeaveNoOverlayAndTheActionDoneOnceInTheEnd)
{
    action().open(*this);
    // Counting starts only now, so toasts and requests from the way to the screen do not count as
    // the action's.
    WatchToasts();
    sandbox.ClearRequests();
    switch (std::get<Fault>(GetParam())) {
    case Fault::Dropped:
        return ExpectFailure({.drop = true});
    case Fault::Http500:
        return ExpectFailure({.status = 500});
    case Fault::GraphQLError:
        return ExpectFailure({.error = "The backend is down"});
    case Fault::NullData:
        return ExpectFailure({.body = R"({"data":null})"});
    case Fault::WrongType:
        // For "FileFinding" this gives {"data":{"createTask":"text"}}: sound JSON with the
        // expected member, but with a string in place of an object.
        return ExpectFailure({.body = QString(R"({"data":{"%1":"text"}})").arg(action().member)});
    case Fault::ExpiredToken:
        return ExpectDoneOnceAfterExpiry();
    case Fault::HeldPastTheScene:
        return ExpectDoneOnceAfterLeaving();
    }
}

/// Every action with every fault.
std::vector<std::tuple<Action, Fault>> Cases()
{
    std::vector<Action> actions;
    for (const auto& some : {TaskActions(), OrganizationActions(), ARActions()})
        actions.insert(actions.end(), some.begin(), some.end());
    // No filter is passed, so each action gets all seven faults; the three AR actions alone make
    // 21 cases.
    return EveryFault<Fault>(actions);
}

// GoogleTest calls Cases() while it initializes, not while static objects are built, so the tables
// of the other source files exist by then.
INSTANTIATE_TEST_SUITE_P(Actions, Faults, testing::ValuesIn(Cases()), CaseName());

} // namespace
} // namespace Testing
