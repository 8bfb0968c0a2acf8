/*
 * Chats with the assistant through the app's screens and checks how streamed answers, failures and
 * generated task fields are shown. The sandbox answers each request, unless a fault queued
 * beforehand refuses it, drops it, holds it or replaces its stream. A question goes through Ask,
 * WaitForAnswer waits until the send button is available again, and Answers then reads the boxes
 * as plain text. The last two tests walk through the same features for screenshots.
 */
#include "core/DataManager.h"
#include "core/text/MarkdownToTMPConverter.h"
#include "features/assistant/chat/AIChatController.h"
#include "journeys/support/ChatAnswers.h"
#include "journeys/support/Journey.h"
#include "session/SceneHandler.h"

#include <QTextDocumentFragment>

namespace Tillora {
namespace {

class Assistant : public Testing::Journey {
protected:
    // Fill also submits, as no tap on Send follows. While an answer is pending, the text stays in
    // the field, to be sent later.
    void Ask(const QString& prompt) { Fill("Ask about your farm", prompt); }

    /// As they read on screen.
    static QStringList Answers()
    {
        // Going through HTML drops tags and decodes entities, so markup shows up in the result
        // only if it was escaped for display. The greeting sits in such a box too: the count is 1
        // for the greeting alone, and still 1 once the first answer has taken its place.
        QStringList texts;
        for (const auto* box : Find<AIChatController>()->Bubbles()->All<AIChatBox>())
            texts.append(QTextDocumentFragment::fromHtml(box->aiResponseText).toPlainText());
        return texts;
    }

    void WaitForAnswer()
    {
        // The button is off while an answer is under way. Call this after an Ask that was really
        // sent, or it returns at once.
        WaitUntil("the whole answer", [] { return Find<AIChatController>()->property("sendButton").toBool(); });
    }
};

TEST_F(Assistant, AnAnswerStreamsInPlaceOfTheGreeting)
{
    OpenDeveloperPage("AI chat");
    See("Hello! I'm your AI assistant.*");
    // Blanks alone send nothing: the first Chat request below carries the next prompt, and the
    // total at the end is 2.
    Ask("   ");
    sandbox.AddFault({.operation = "Chat", .hold = true});
    // The outer spaces are trimmed, while the unclosed tag must reach both screen and backend as
    // typed.
    Ask("  What is <b>next?  ");
    See("What is <b>next?");
    See("Thinking..");
    Ask("Too soon");
    EXPECT_EQ(WaitForRequest("Chat").Variable("input"), R"({"prompt":"What is <b>next?"})");

    sandbox.Release();
    WaitForAnswer();
    ASSERT_EQ(Answers().size(), 1);
    EXPECT_TRUE(Answers()[0].startsWith("Hello Olivia. Here are your open tasks")) << Answers()[0].toStdString();
    See("*<b>Review the climate settings</b>*");

    Tap("Send");
    // The prompt refused during the answer was kept in the field, so a tap on Send is enough.
    EXPECT_EQ(WaitForRequest("Chat", 2).Variable("input.prompt"), "Too soon");
    Tap("New conversation");
    See("Hello! I'm your AI assistant.*");
    EXPECT_EQ(Answers().size(), 1);
    EXPECT_EQ(sandbox.Requests("Chat").size(), 2u);
}

TEST_F(Assistant, AnAnswerOfThousandsOfChunksIsShownWholeAndConvertedOnceAFrame)
{
    OpenDeveloperPage("AI chat");
    const QString answer = Testing::LongChatAnswer(8000);
    auto chunks = Testing::ChatInChunks(answer, 4);
    // Held until the listener below is connected; otherwise early chunks could be converted
    // uncounted.
    chunks.hold = true;
    sandbox.AddFault(chunks);
    Ask("How are the beds?");

    const auto* box = Find<AIChatController>()->Bubbles()->All<AIChatBox>().back();
    std::map<quint64, int> conversions; // by frame
    // Declared after the map, so destroyed before it: the connection ends while the map it writes
    // to still exists.
    const QObject counting;
    QObject::connect(box, &AIChatBox::changed, &counting, [&] {
        // The waiting text changes the box as well, but is no conversion of the answer.
        if (!box->aiResponseText.startsWith("Thinking"))
            ++conversions[Clock::FrameCount()];
    });
    WaitForRequest("Chat");
    sandbox.Release();
    WaitForAnswer();

    // Converting the whole answer in one go must give the same text, so no chunk is lost and none
    // is damaged where it was cut.
    EXPECT_EQ(box->aiResponseText, MarkdownToTMPConverter::Convert(answer));
    See("*All is well.");
    // With an empty map, max_element would return end(), which the next lines must not read.
    ASSERT_FALSE(conversions.empty());
    // Finds the frame with the highest count: {10: 1, 11: 3} would give frame 11 and fail with 3.
    const auto busiest = std::ranges::max_element(conversions, {}, &decltype(conversions)::value_type::second);
    EXPECT_EQ(busiest->second, 1) << "in frame " << busiest->first << " of " << conversions.size();
}

TEST_F(Assistant, AFailedChatSaysSoAndCanBeTriedAgain)
{
    OpenDeveloperPage("AI chat");
    // A low window makes the history longer than its view. Otherwise there would be nothing to
    // scroll, and the offset could not rise above 0 at the end.
    Resize({Phone.width(), 560});
    // The error text looks like a tag. It has to be escaped in the box, or the conversion to plain
    // text would swallow it and the match would fail.
    sandbox.AddFault({.operation = "Chat", .error = "<img src=x>"});
    Ask("Hello");
    SeeToast("Chat Error");
    EXPECT_THAT(Answers().last().toStdString(), testing::MatchesRegex("Error: .*<img src=x>.*Please try again\\."));

    sandbox.AddFault({.operation = "Chat", .drop = true});
    Ask("Hello again");
    SeeToast("Chat Error");

    Ask("And the sensors?");
    WaitForAnswer();
    EXPECT_TRUE(Answers().last().contains("the latest readings"));
    const auto* history = Find<AIChatController>()->property("scrollRect").value<Engine::ScrollArea*>();
    WaitUntil("the history to show its end",
              [&] { return history->Offset() > 0 && history->Offset() == history->MaxOffset(); });
}

// The stream ends with no text: only the opening chunk, which is dropped, or an empty one.
TEST_F(Assistant, AnAnswerWithoutTextSaysThatNoneCame)
{
    OpenDeveloperPage("AI chat");
    for (const char* chunk : {"[TOOL_CALL_START] search_farm_data", ""}) {
        SCOPED_TRACE(chunk);
        const QString message = QString(R"({"data":{"chat":{"response":"%1"}}})").arg(chunk);
        // The stream consists of this single message and then ends normally, so the failure must
        // be noticed from the missing text and not from an error.
        sandbox.AddFault({.operation = "Chat", .messages = {message}});
        Ask("What are my tasks?");
        WaitForAnswer();
        See("*Error: No answer came.*");
        EXPECT_THAT(Answers().last().toStdString(),
                    testing::MatchesRegex("Error: No answer came\\..*Please try again\\."));
        EXPECT_FALSE(Answers().join('\n').contains("Thinking"));
    }
    Screenshot("assistant-no-answer");

    // An ordinary question afterwards shows that the conversation still works.
    Ask("What are my tasks?");
    WaitForAnswer();
    EXPECT_TRUE(Answers().last().startsWith("Hello Olivia.")) << Answers().last().toStdString();
}

// However the stream is refused or lost, the question's own box says what happened, and nothing else does.
TEST_F(Assistant, AFailedAnswerIsToldOnceInItsOwnBox)
{
    OpenDeveloperPage("AI chat");
    // The Forbidden case counts 2 because the chat is tried again after a renewal; with one
    // refusal, the second try would be answered.
    const struct {
        const char* name;
        Testing::Sandbox::Fault fault;
    } failures[] = {
        {"refused", {.operation = "Chat", .error = "The assistant is away"}},
        {"refused again after the renewal",
         {.operation = "Chat", .count = 2, .error = "Not for you", .errorCode = "Forbidden"}},
        {"lost", {.operation = "Chat", .drop = true}},
        {"unavailable", {.operation = "Chat", .status = 503}},
    };
    for (const auto& [name, fault] : failures) {
        SCOPED_TRACE(name);
        sandbox.AddFault(fault);
        Ask("What are my tasks?");
        // Takes one toast for each failure. The check at the end that none is left makes it
        // exactly one.
        SeeToast("Chat Error");
        WaitForAnswer();
    }
    // Whatever the failed streams still had to say has come by the time this answer has.
    Ask("What are my tasks?");
    WaitForAnswer();
    Screenshot("assistant-failed-answers");

    const QStringList answers = Answers();
    // Four failures and one good answer make five boxes. It is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(answers.size(), qsizetype(std::size(failures)) + 1) << answers.join("\n---\n").toStdString();
    EXPECT_THAT(answers[0].toStdString(), testing::MatchesRegex("Error: .*The assistant is away.*Please try again\\."));
    EXPECT_THAT(answers[1].toStdString(), testing::MatchesRegex("Error: .*Not for you.*Please try again\\."));
    for (const QString& answer : answers.mid(0, qsizetype(std::size(failures)))) {
        EXPECT_THAT(answer.toStdString(), testing::MatchesRegex("Error: .*Please try again\\."));
        EXPECT_FALSE(answer.contains("Thinking") || answer.contains("No answer came")) << answer.toStdString();
    }
    EXPECT_TRUE(answers.last().startsWith("Hello Olivia.")) << answers.last().toStdString();
    EXPECT_TRUE(TakeToasts().isEmpty());
}

TEST_F(Assistant, GeneratedFieldsAreSavedToTheOpenTask)
{
    OpenDeveloperPage("Generated task fields");
    Tap("Review the climate settings");
    Tap("Generate fields from the title");
    SeeToast("AI Suggestion");
    EXPECT_EQ(WaitForRequest("generateTaskFields").Variable("input.facilityType"), "FACILITY_TYPE_GREENHOUSE");
    // Read from the app's own task data, while the two checks after it look at the screen.
    WaitUntil("the saved description", [] {
        return Data().TaskRelatedData.TaskDetails.Description.startsWith("Work in the greenhouse: Review the climate");
    });
    See("Tidy up and report");
    See("Routine");
}

using AssistantTour = Assistant;

TEST_F(AssistantTour, Chat)
{
    StartSignedIn();
    See("Tomato Greenhouse");
    SwitchTo(SceneName::AIChatScene);
    See("Hello! I'm your AI assistant.*");
    Screenshots("assistant-greeting");
    for (const auto* prompt : {"What should I do first today?", "How is the climate in the greenhouse?"}) {
        // Each answer is awaited, as a prompt entered too early would stay in the field unsent.
        Ask(prompt);
        WaitForAnswer();
    }
    Screenshots("assistant-chat");
}

TEST_F(AssistantTour, DailyOverview)
{
    OpenDeveloperPage("Daily overview", "worker");
    Tap("Generate Daily Overview");
    // This button only reports that the feature is in progress; the summary comes from the
    // separate request below, and Hide brings this button back.
    SeeToast("Feature in Progress");
    Screenshots("assistant-overview-short");
    Tap("Request the summary");
    See("*Start with <b>Service the irrigation pump</b>*");
    Screenshots("assistant-overview");
    Tap("Hide");
    See("Generate Daily Overview");

    Tap("Back");
    OpenDeveloperPage("Generated task fields");
    Tap("Inspect the tomato rows");
    See("Generate fields from the title");
    Screenshots("assistant-fields");
}

} // namespace
} // namespace Tillora
