/*
 * Drives the assistant's chat, its daily summary request and the overview box against a sandbox
 * backend with scripted replies. The fixture sets the current user, whose id the summary request
 * must carry. Results can arrive on later frames, so tests await a completion, pass frames or wait
 * for a text or log line before they judge.
 */
#include "core/EventBus.h"
#include "features/assistant/AIRequestManager.h"
#include "features/assistant/overview/AITaskOverviewBox.h"
#include "support/BackendTest.h"
#include "support/TimeZone.h"

namespace Tillora {
namespace {

class Assistant : public Testing::BackendTest {
protected:
    Assistant() { Data().UserData.User.Id = Testing::Sandbox::SeedId(1, 1); }
};

TEST_F(Assistant, ChunksAreJoinedPastToolCallsAndErrors)
{
    QStringList heard;
    const auto hear = [&](const QString& text) { heard.append(text); };
    // The second chunk is dropped whole for its marker, the error is reported without ending the
    // chat, and the null chat is skipped. The marker is case-sensitive, so the lower-case one is
    // ordinary text. Later chunks carry no thread id, so "new" from the first remains, in place of
    // "old".
    sandbox.AddFault({.operation = "Chat",
                      .messages = {R"({"data":{"chat":{"response":"One ","threadId":"new"}}})",
                                   R"({"data":{"chat":{"response":"a [TOOL_CALL_START] b"}}})",
                                   R"({"errors":[{"message":"Hiccup"}]})", R"({"data":{"chat":null}})",
                                   R"({"data":{"chat":{"response":"[tool_call_start]"}}})"}});
    const Completion<QString> done;
    const auto chat = AIRequestManager::StartChatSubscriptionWithAccumulation(
        "Hello", hear, [&](const QString& answer, const auto& thread) { done.Resolve(answer + " in " + *thread); },
        [&](const QString& message) { hear(message.contains("Hiccup") ? "error" : message); }, "old");

    EXPECT_EQ(Await(done.Awaitable()), "One [tool_call_start] in new");
    EXPECT_EQ(heard, (QStringList{"One ", "error", "[tool_call_start]"}));
}

TEST_F(Assistant, ADisposedChatIsSilentEvenAboutWhatWasQueued)
{
    const auto chat = AIRequestManager::StartChatSubscriptionWithAccumulation(
        "Hello", [](const QString&) { ADD_FAILURE(); }, [](const QString&, const auto&) { ADD_FAILURE(); }, {}, {});
    // Both are raised before `Dispose` with no frame in between, so anything still queued would
    // reach the failing callbacks in the frames that follow.
    chat->RaiseOnMessage(GraphQLSubscriptionResult<ChatSubscriptionResponseData>::Success({ChatResponse{"Late"}}));
    chat->RaiseOnCompleted();
    chat->Dispose();
    Frames(2);
}

// In Los Angeles 23:59:59 UTC is still the afternoon of that day.
TEST_F(Assistant, TheSummaryCoversThePhonesTwoDaysOfTheUser)
{
    const Testing::TimeZone phone("America/Los_Angeles");
    // On the phone it is 15:59:59 on 5 March. The expected window starts at that day's local
    // midnight, 08:00 UTC, and lasts 172,799 seconds: two days less one second.
    Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59), Qt::UTC));
    EXPECT_TRUE(Await(AIRequestManager::RequestDailyTaskSummary()));

    const auto request = sandbox.Requests("generateTasksSummary").front();
    EXPECT_EQ(request.Variable("filter.fromTime"), "1772697600"); // 2026-03-05 00:00 PST
    EXPECT_EQ(request.Variable("filter.toTime"), "1772870399");   // 2026-03-06 23:59:59 PST
    EXPECT_EQ(request.Variable("filter.assigneeID"), Data().UserData.User.Id);
    EXPECT_EQ(request.Variable("filter.orderby"), "priority");
}

TEST_F(Assistant, TagsBecomeTheTitlesOfKnownTasks)
{
    Data().TaskRelatedData.DailyTasks.Items = {{.Id = 42, .Title = "Daily"}};
    // Task 42 is in both lists and the daily title wins. The entry with id 0 would be picked if
    // 2^64, which does not fit in 64 bits, were read as 0.
    Data().TaskRelatedData.Tasks.Items = {{.Id = 42, .Title = "Listed"}, {.Id = 0}, {.Id = 7, .Title = "<img>"}};
    const QString unknown = "{{TASK:8}} {{TASK:18446744073709551616}}";

    EXPECT_EQ(AITaskOverviewBox::ReplaceTaskTags("{{TASK:42}}, {{TASK: 42}}, {{TASK:7}}; " + unknown),
              "<b>Daily</b>, <b>Daily</b>, <b>&lt;img&gt;</b>; " + unknown);
}

TEST_F(Assistant, TitlesAreShownAsWrittenAndNeverSearchedForTags)
{
    // Task 108's title holds its own tag, so searching inserted titles again would never settle.
    // Just the tags of the original text are replaced.
    Data().TaskRelatedData.DailyTasks.Items = {{.Id = 108, .Title = "Check the vents {{TASK:108}}"},
                                               {.Id = 109, .Title = "Then {{TASK:108}} twice: {{TASK:108}}"}};
    QString summary = "Start with {{TASK:109}}.";
    QString expected = "Start with <b>Then {{TASK:108}} twice: {{TASK:108}}</b>.";
    for (int reference = 0; reference < 14; ++reference) {
        summary += " {{TASK:108}}";
        expected += " <b>Check the vents {{TASK:108}}</b>";
    }

    const QString replaced = AITaskOverviewBox::ReplaceTaskTags(summary);
    EXPECT_EQ(replaced.size(), expected.size());
    EXPECT_EQ(replaced, expected);
}

TEST_F(Assistant, TheOverviewReportsAFailureAndDropsASummaryAfterAReset)
{
    auto* box = Spawn<AITaskOverviewBox>();
    sandbox.AddFault({.operation = "generateTasksSummary", .error = "No"});
    box->GenerateOverview();
    Advance(0.6);
    EXPECT_EQ(box->shortcardText, "Generating..");
    ASSERT_TRUE(WaitUntil([&] { return box->shortcardText == "Failed to generate. Try again."; }));

    box->GenerateOverview();
    // The reset comes before the reply is handled. Waiting for the log line shows that the summary
    // did arrive, so the default text below is not just an early look.
    Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded.Raise({});
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("Generated task summary!"); }));
    Advance(1);
    EXPECT_EQ(box->shortcardText, "Generate Daily Overview");
    EXPECT_FALSE(box->longCardBox);
}

} // namespace
} // namespace Tillora
