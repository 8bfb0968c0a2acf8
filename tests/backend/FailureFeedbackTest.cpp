/*
 * Checks what the user is told when a request fails, from the sandbox's fault to the text on
 * screen. One test sends requests through Accepted and looks at the overlay and the notification,
 * another puts hand-made outcomes through ToldText, and the last follows the retry popup. The
 * fixture loads the popups, overlay and notifications that these checks reach through their
 * instances or the node tree.
 */
#include "backend/RequestFailure.h"
#include "backend/requests/TaskRequests.h"
#include "support/BackendTest.h"
#include "toolkit/Feedback.h"
#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"
#include "toolkit/popups/PopupGlobalManager.h"

using namespace Tillora;

namespace {

class FailureFeedbackTest : public Testing::BackendTest {
protected:
    // The tests read the instances of the overlay and the notifications, so both must be loaded,
    // and given frames to start, before a test body runs.
    FailureFeedbackTest()
    {
        LoadQml("import Tillora.Runtime; import Tillora.Toolkit; Panel { ModalPopups {} LoadingOverlay {} "
                "Notifications {} }");
        Frames();
    }

    static auto Archive() { return TaskRequests().DeleteTask({.Filter = {112}, .SoftDelete = true}); }
    static bool OverlayIsUp() { return LoadingManager::Instance->IsShown(); }
};

TEST_F(FailureFeedbackTest, EveryFailureHidesTheOverlayAndIsTold)
{
    // An HTTP error, an answer of false and a GraphQL error all count as refusals; only the
    // dropped connection gets the other text.
    const std::pair<Testing::Sandbox::Fault, QString> faults[] = {
        {{.status = 500}, RefusedText},
        {{.body = R"({"data":{"deleteTask":false}})"}, RefusedText},
        {{.error = "No", .errorCode = "NotFound"}, RefusedText},
        {{.drop = true}, LostConnectionText},
    };
    for (auto [fault, told] : faults) {
        fault.operation = "DeleteTask";
        sandbox.AddFault(fault);
        ShowLoading();
        // The answer of false carries no error, so Accepted has to look at the DeleteTask field as
        // well as at the outcome.
        EXPECT_FALSE(Accepted(Await(Archive()), &DeleteTaskResponseData::DeleteTask, {.logPrefix = "Not archived: "}));
        EXPECT_FALSE(OverlayIsUp());
        const auto* toast = NotificationGlobalManager::Instance->CurrentNotification();
        ASSERT_NE(toast, nullptr) << told.toStdString();
        EXPECT_EQ(toast->title, "Request Error");
        EXPECT_EQ(toast->description, told);
        NotificationGlobalManager::Instance->DismissNotification();
        ASSERT_TRUE(WaitUntil([] { return NotificationGlobalManager::Instance->IsIdle(); }));
    }
    EXPECT_TRUE(log.Contains("Not archived: HTTP Error: InternalServerError."));

    ShowLoading();
    // No fault is left, so the request succeeds; Accepted then leaves the overlay up, and hiding
    // it is left to the caller.
    EXPECT_TRUE(Accepted(Await(Archive()), &DeleteTaskResponseData::DeleteTask));
    EXPECT_TRUE(OverlayIsUp());
}

TEST(FailureText, NamesWhatFailedAndLeavesTheRestToTheirPlace)
{
    const GraphQLOutcome lost{.ErrorType = ErrorTypeEnum::NetworkError};
    const GraphQLOutcome refused{.ErrorType = ErrorTypeEnum::GraphQLError, .GraphQLErrorCodes = {"Internal"}};
    const GraphQLOutcome httpError{.HttpStatusCode = 503, .ErrorType = ErrorTypeEnum::HttpError};
    // A Forbidden code alone is taken as the sign-out; a second code tells whether the user still
    // belongs to the organization.
    const GraphQLOutcome signedOut{.ErrorType = ErrorTypeEnum::GraphQLError, .GraphQLErrorCodes = {"Forbidden"}};
    const GraphQLOutcome notMember{.ErrorType = ErrorTypeEnum::GraphQLError,
                                   .GraphQLErrorCodes = {"Forbidden", NoMemberCode}};
    const GraphQLOutcome refusedToAMember{.ErrorType = ErrorTypeEnum::GraphQLError,
                                          .GraphQLErrorCodes = {"Forbidden", StillMemberCode}};
    // `told` is empty where ToldText is to stay silent. A refusal uses `refusal` before `text`,
    // then the general text unless `background` is set; a lost connection ignores `refusal` and is
    // told even in the background.
    const struct {
        const char* name;
        GraphQLOutcome outcome;
        FailureReport report;
        std::optional<QString> told;
    } cases[] = {
        {"a lost connection", lost, {}, LostConnectionText},
        {"a lost connection in the background", lost, {.background = true}, LostConnectionText},
        {"a lost connection, with its own text", lost, {.text = "Not saved"}, "Not saved"},
        {"a lost connection, where only a refusal has a text", lost, {.refusal = "Not saved"}, LostConnectionText},
        {"a refusal", refused, {}, RefusedText},
        {"an HTTP error", httpError, {}, RefusedText},
        {"a refusal, with its own text", refused, {.text = "Not saved"}, "Not saved"},
        {"a refusal, with a text of refusals", refused, {.text = "Lost", .refusal = "Refused"}, "Refused"},
        {"a refusal in the background", refused, {.background = true}, std::nullopt},
        {"a refusal in the background, with its own text",
         refused,
         {.text = "Not saved", .background = true},
         "Not saved"},
        {"a load cut off by the sign-out, which tells it", signedOut, {}, std::nullopt},
        {"a write cut off by the sign-out, which cannot name it", signedOut, {.refusal = "Not saved"}, "Not saved"},
        {"a write in an organization that the user is no member of", notMember, {.text = "Not saved"}, std::nullopt},
        {"a record refused to a member", refusedToAMember, {}, RefusedText},
        {"a record refused to a member, with its own text", refusedToAMember, {.refusal = "Not saved"}, "Not saved"},
        {"a load refused to a member, told in its place", refusedToAMember, {.background = true}, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ToldText(each.outcome, each.report), each.told) << each.name;
}

TEST_F(FailureFeedbackTest, TheRetryPopupStaysUntilARetrySucceeds)
{
    int successes = 0;
    // The fault is used up by the first retry, so the second one gets through.
    sandbox.AddFault({.operation = "DeleteTask", .drop = true});
    Gateway().CreatePopupWithCallback<DeleteTaskResponseData>(&Archive, [&](const auto&) { ++successes; });
    auto* popup = Node::Root()->GetComponentInChildren<PopupNoInternetConnection>();

    popup->OnRetryButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("Network error persists."); }));
    // The overlay outlasts the failed retry by about a second: still up at 0.9, gone at 0.9 + 0.2
    // = 1.1. The popup stays, so the user can try again.
    Advance(0.9);
    EXPECT_TRUE(OverlayIsUp());
    Advance(0.2);
    EXPECT_FALSE(OverlayIsUp());
    EXPECT_TRUE(popup->IsActiveAndEnabled());

    popup->OnRetryButtonClicked();
    ASSERT_TRUE(WaitUntil([&] { return successes == 1; }));
    Advance(1.1);
    EXPECT_FALSE(popup->IsActiveAndEnabled() || OverlayIsUp());
}

} // namespace
