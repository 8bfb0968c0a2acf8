/*
 * Tests how the gateway treats requests when tokens expire, organizations change or the user logs
 * out. The sandbox plays the backend: faults hold an answer or turn it into an error, and its list
 * of received requests shows what was sent and with which headers. Refreshes are asked for and
 * settled through sign-in events, so a test ends a refresh with SignIn or by raising
 * OnRefreshTokenFailure. An answer ends as done or as abandoned, and several tests check which.
 */
#include "backend/RequestFailure.h"
#include "backend/requests/AIRequests.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/EventBus.h"
#include "support/BackendTest.h"

using namespace Tillora;

namespace {

class GatewayTest : public Testing::BackendTest {
protected:
    // These handlers only count; they settle nothing, so a refresh stays open until the test ends
    // it.
    GatewayTest()
    {
        signIn.OnRefreshTokenRequest.Add(globals.Get(), [this] { ++refreshes; });
        signIn.OnLogOutRequest.Add(globals.Get(), [this] { ++logOuts; });
    }

    static auto Ask() { return OrganizationRequests().OrganizationMembers(); }
    static auto Write() { return OrganizationRequests().UpdateOrganization({.name = "Green Valley Farm"}); }

    /// Two requests that have met an expired token, and wait for its refresh.
    auto TwoWaiting()
    {
        sandbox.ExpireTokens();
        const std::array answers{Ask(), Ask()};
        // The log line shows that the second request has found the first one's refresh under way,
        // so both now wait.
        EXPECT_TRUE(WaitUntil([&] { return log.Contains("A token refresh is already in progress."); }));
        return answers;
    }

    KeycloakAuthEvents& signIn = *globals->Keycloak->AuthEvents;
    int refreshes = 0;
    int logOuts = 0;
};

TEST_F(GatewayTest, RequestsThatMeetAnExpiredTokenShareOneRefresh)
{
    // Held with the old token and refused only after the refresh is over; it has to be repeated
    // with the new token, without a second refresh.
    sandbox.AddFault({.operation = "Organizations", .hold = true, .error = "Expired", .errorCode = "Forbidden"});
    const auto slow = OrganizationRequests().RetrieveOrganizations();
    const auto answers = TwoWaiting();

    SignIn("owner");
    for (const auto& answer : answers)
        EXPECT_TRUE(Await(answer).IsSuccess);
    sandbox.Release();
    EXPECT_TRUE(Await(slow).IsSuccess);

    EXPECT_EQ(refreshes, 1);
    const auto sent = sandbox.Requests("Members");
    // Two first attempts and two repeats; the last repeat carries the new token and the current
    // organization.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back().Header("Authorization"), Data().Auth.AccessToken());
    EXPECT_EQ(sent.back().Header("Organization"), Data().currentOrganization->Id);
}

TEST_F(GatewayTest, AFailedRefreshLogsOutOnceAndReturnsTheFirstResults)
{
    const auto answers = TwoWaiting();
    signIn.OnRefreshTokenFailure.Raise("refused");

    // The waiting requests give back the refusal that they first met, not the failure of the
    // refresh.
    for (const auto& answer : answers)
        EXPECT_EQ(Await(answer).GraphQLErrorCodes, QStringList{"Forbidden"});
    EXPECT_EQ(logOuts, 1);
    EXPECT_EQ(sandbox.Requests("Members").size(), 2u);
    EXPECT_FALSE(signIn.OnRefreshTokenFailure.HasHandlers());
}

TEST_F(GatewayTest, TheWaitEndsWhenTheRefreshIsRefusedAtOnceOrNeverAnswered)
{
    const auto unanswered = Gateway().HandleTokenRefresh();
    // Nobody answers the refresh, so only the clock can end this wait.
    Clock::Step(121);
    EXPECT_FALSE(Await(unanswered));

    // This handler refuses while the request event is still being raised, so the gateway must be
    // ready for a failure before it starts to wait. The second call shows that the first left
    // nothing behind.
    signIn.OnRefreshTokenRequest.Add(globals.Get(), [this] { signIn.OnRefreshTokenFailure.Raise("no credentials"); });
    EXPECT_FALSE(Await(Gateway().HandleTokenRefresh()));
    EXPECT_FALSE(Await(Gateway().HandleTokenRefresh()));
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GatewayTest, OnlyTheExactCodeCausesARefreshAndOnlyOne)
{
    signIn.OnRefreshTokenRequest.Add(globals.Get(), [this] { SignIn("owner"); });
    // The faults are met in this order. Neither the code in capitals nor the bare status 403 may
    // start a refresh; the third request meets Forbidden twice, on its first attempt and on its
    // repeat, and still refreshes once.
    sandbox.AddFault({.operation = "Members", .error = "No", .errorCode = "FORBIDDEN"});
    sandbox.AddFault({.operation = "Members", .status = 403});
    sandbox.AddFault({.operation = "Members", .count = 2, .error = "No", .errorCode = "Forbidden"});

    for (const int refreshesSoFar : {0, 0, 1}) {
        EXPECT_FALSE(Await(Ask()).IsSuccess);
        EXPECT_EQ(refreshes, refreshesSoFar);
    }
    EXPECT_TRUE(Await(Gateway().ResendLastRequestAsync()).value().IsSuccess);
    // The three requests make 1 + 1 + 2 = 4, and the resend makes 5.
    EXPECT_EQ(sandbox.Requests("Members").size(), 5u);
}

TEST_F(GatewayTest, ARefusalWithARenewedTokenIsMarkedByTheListOfOrganizations)
{
    signIn.OnRefreshTokenRequest.Add(globals.Get(), [this] { SignIn("owner"); });
    QStringList lost;
    Bus().OrganizationEvents.OnMembershipLost.Add(globals.Get(), [&](const QString& organization, const auto& listed) {
        lost << organization;
        EXPECT_EQ(listed.size(), 1u);
    });

    // The record itself, for a member.
    sandbox.AddFault({.operation = "Members", .count = 2, .error = "No", .errorCode = "Forbidden"});
    // Both attempts are refused, so the gateway asks for the user's organizations to find out why.
    // The current one is still listed, so the refusal concerns the record and the user is told.
    const auto refused = Await(Ask());
    EXPECT_TRUE(refused.GraphQLErrorCodes.contains(StillMemberCode));
    EXPECT_EQ(ToldText(refused, {}), RefusedText);
    EXPECT_TRUE(lost.isEmpty());

    // A colleague has taken him off the orchard.
    const QString orchard = Testing::Sandbox::SeedId(2, 2);
    sandbox.As("priya", orchard,
               QString("mutation { removeUserFromOrganization(idOfUserToRemove: \"%1\") }")
                   .arg(Testing::Sandbox::SeedId(1, 1)));
    // Current, as a switch makes it before it asks: the connection that the refresh builds takes it from the store.
    Data().currentOrganization = std::make_shared<OrganizationData>();
    Data().currentOrganization->Id = orchard;
    Gateway().SetOrganizationHeader(orchard);
    const auto notMember = Await(Ask());
    // The list no longer holds the orchard. The loss is announced through OnMembershipLost, and
    // the failed request itself is told nothing, even with its own text.
    EXPECT_TRUE(notMember.GraphQLErrorCodes.contains(NoMemberCode));
    EXPECT_EQ(ToldText(notMember, {.text = "Not saved"}), std::nullopt);
    EXPECT_EQ(lost, QStringList{orchard});
    EXPECT_EQ(sandbox.Requests("Organizations").back().Header("Organization"), "");
}

TEST_F(GatewayTest, AfterALogOutNothingGoesOutAndNothingIsRepeatedAsTheNextUser)
{
    const auto answers = TwoWaiting();
    Gateway().ClearConnection();

    EXPECT_EQ(Await(Ask()).ErrorMessage, GraphQLManager::NotConnected);
    EXPECT_FALSE(Await(Gateway().ResendLastRequestAsync()));
    QStringList errors;
    const auto chat = AIRequests().CreateChatSubscription("Hello", {});
    chat->OnError.Add(chat.get(), [&](const GraphQLFailure& failure) { errors.append(failure.Message); });
    // The handler is added after the subscription is made, so the error has to arrive later than
    // the call that made it.
    Frames();
    EXPECT_EQ(errors, QStringList{GraphQLManager::NotConnected});

    // This sign-in must not settle the old wait, or the first user's requests would go out with
    // the worker's token.
    SignIn("worker");
    for (const auto& answer : answers)
        EXPECT_TRUE(WaitUntil([&] { return answer.IsAbandoned(); }));
    EXPECT_EQ(sandbox.Requests("Members").size(), 2u);
}

TEST_F(GatewayTest, AnAnswerIsKeptOnlyForTheSessionAndOrganizationThatAsked)
{
    struct Change {
        const char* name;
        bool kept;
        std::function<void()> make;
    };
    const QString asked = Data().currentOrganization->Id;
    const std::vector<Change> changes{
        {"nothing", true, [] {}},
        {"a new connection, as after a token refresh", true, [] { Gateway().CreateGraphQLClient(); }},
        {"another organization, for a read", false,
         [] { Gateway().SetOrganizationHeader(Testing::Sandbox::SeedId(2, 2)); }},
        {"a log-out and the next sign-in", false,
         [this] {
             Gateway().ClearConnection();
             SignIn("worker");
         }},
    };
    for (const auto& [name, kept, make] : changes) {
        SCOPED_TRACE(name);
        // Undoes what the case before changed, so each starts with the same user and organization.
        SignIn("owner");
        Gateway().SetOrganizationHeader(asked);
        sandbox.AddFault({.operation = "Members", .hold = true});
        const auto answer = Ask();
        // The change has to fall between the sending and the answer.
        ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() > 0; }));
        make();
        sandbox.Release();
        ASSERT_TRUE(WaitUntil([&] { return answer.IsDone() || answer.IsAbandoned(); }));
        // A dropped answer is neither a success nor a failure: whoever waited for it never runs on.
        EXPECT_EQ(answer.IsDone(), kept);
        if (kept)
            EXPECT_TRUE(answer.Result().IsSuccess);
    }
}

TEST_F(GatewayTest, AWritesAnswerIsHandedOnOnlyInItsOwnOrganizationAndOnlyBetweenSwitches)
{
    const QString asked = Data().currentOrganization->Id;
    const QString other = Testing::Sandbox::SeedId(2, 2);
    // Gives a write that the sandbox has received but not answered. Unlike a read, its answer is
    // not dropped when the organization changes, but kept until that organization is current
    // again.
    const auto heldWrite = [this] {
        sandbox.AddFault({.operation = "UpdateOrganization", .hold = true});
        auto answer = Write();
        EXPECT_TRUE(WaitUntil([&] { return sandbox.HeldCount() > 0; }));
        return answer;
    };

    // Answered while another organization is current: kept until its own is current again.
    auto answer = heldWrite();
    Gateway().SetOrganizationHeader(other);
    sandbox.Release();
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("kept until it is"); }));
    Frames(3);
    EXPECT_FALSE(answer.IsDone());
    Gateway().SetOrganizationHeader(asked);
    ASSERT_TRUE(WaitUntil([&] { return answer.IsDone(); }));
    EXPECT_TRUE(answer.Result().IsSuccess);

    // Answered during a switch back to its own organization: handed on once the switch is over.
    answer = heldWrite();
    // The switch lasts until this is reset.
    auto switching = Gateway().BeginSwitch();
    sandbox.Release();
    // The log lines add up over the test, so the second kept answer makes 2 and the third makes 3.
    ASSERT_TRUE(WaitUntil([&] { return log.Lines().filter("kept until it is").size() == 2; }));
    Frames(3);
    EXPECT_FALSE(answer.IsDone());
    switching.reset();
    ASSERT_TRUE(WaitUntil([&] { return answer.IsDone(); }));

    // Kept when the user logs out: dropped with the session.
    answer = heldWrite();
    Gateway().SetOrganizationHeader(other);
    sandbox.Release();
    ASSERT_TRUE(WaitUntil([&] { return log.Lines().filter("kept until it is").size() == 3; }));
    Gateway().ClearConnection();
    EXPECT_TRUE(answer.IsAbandoned());
}

TEST_F(GatewayTest, ARequestGoesForItsOrganizationThroughARenewalAndItsResend)
{
    const QString asked = Data().currentOrganization->Id;
    signIn.OnRefreshTokenRequest.Add(globals.Get(), [this] { SignIn("owner"); });
    sandbox.AddFault({.operation = "Members", .hold = true, .error = "Expired", .errorCode = "Forbidden"});
    const auto answer = Ask();
    ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() > 0; }));
    // A switch: the connection that the refresh builds takes the new organization's header.
    Data().currentOrganization =
        std::make_shared<OrganizationData>(OrganizationData{.Id = Testing::Sandbox::SeedId(2, 2)});
    Gateway().SetOrganizationHeader(Data().currentOrganization->Id);
    sandbox.Release();

    // The repeat is answered, but its organization is no longer current, so this read's answer is
    // dropped.
    ASSERT_TRUE(WaitUntil([&] { return answer.IsAbandoned(); }));
    const auto sent = sandbox.Requests("Members");
    ASSERT_EQ(sent.size(), 2u);
    // The repeat keeps the organization that it was asked for, while the new connection carries
    // the current one.
    EXPECT_EQ(sent.back().Header("Organization"), asked);
    EXPECT_EQ(Gateway().Connection->GetHeader("Organization"), Data().currentOrganization->Id);
}

} // namespace
