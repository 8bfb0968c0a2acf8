// How long a long answer takes to show when it streams in as thousands of small chunks at once, against the same
// answer sent whole: each from its first chunk to the frame that shows all of it. `scripts/bench chat`

#include "Figures.h"
#include "core/text/MarkdownToTMPConverter.h"
#include "features/assistant/chat/AIChatController.h"
#include "journeys/support/ChatAnswers.h"
#include "journeys/support/Journey.h"
#include "support/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QGuiApplication>

namespace {

using namespace Tillora;

// Four characters a chunk make about 4,000 chunks of an answer this long.
constexpr qsizetype AnswerLength = 16'000;
constexpr qsizetype ChunkLength = 4;

class ChatBench : public Testing::Journey {
public:
    void Run()
    {
        SetUp();
        // The clock starts at the log line of the first chunk; later chunks find it running and
        // leave it alone. The wording counts: with another prefix in the log the timer would stay
        // invalid and the times would mean nothing.
        Log::SetSink([this](Log::Level, const QString& line) {
            if (line.startsWith("[AI Chat] Received response chunk") && !sinceFirstChunk.isValid())
                sinceFirstChunk.start();
        });
        TestBody();
        QuitApp();
    }

private:
    void TestBody() override
    {
        OpenDeveloperPage("AI chat");
        const QString answer = Testing::LongChatAnswer(AnswerLength);
        // A chunk as long as the answer makes a single chunk, so both figures come from the same
        // steps.
        const double whole = Bench::Median(5, [&] { return ShowTime(answer, answer.size()); });
        const double chunks = Bench::Median(5, [&] { return ShowTime(answer, ChunkLength); });
        Bench::Report("chat.whole_ms", whole);
        Bench::Report("chat.chunks_ms", chunks);
        Bench::Report("chat.chunks_vs_whole", chunks / whole);
    }

    double ShowTime(const QString& answer, qsizetype chunkLength)
    {
        Tap("New conversation");
        sandbox.AddFault(Testing::ChatInChunks(answer, chunkLength));
        // The bubble is compared with the converted text, not with the raw Markdown.
        const QString shown = MarkdownToTMPConverter::Convert(answer);
        std::optional<double> milliseconds;
        // Ends the connection when the method returns or throws, before the locals that the lambda
        // refers to are gone.
        const QObject watching;
        QObject::connect(Window(), &QQuickWindow::frameSwapped, &watching, [&] {
            const auto answers = Find<AIChatController>()->Bubbles()->All<AIChatBox>();
            if (!milliseconds && !answers.empty() && answers.back()->aiResponseText == shown)
                milliseconds = static_cast<double>(sinceFirstChunk.nsecsElapsed()) / 1e6;
        });
        // Before the question is sent, so that the first chunk of this run starts the clock
        // afresh.
        sinceFirstChunk.invalidate();
        Fill("Ask about your farm", "How are the beds?");
        WaitUntil("the whole answer on screen", [&] { return milliseconds.has_value(); });
        // The next run must not open a conversation while this answer is still coming in.
        WaitUntil("the end of the answer", [] { return Find<AIChatController>()->property("sendButton").toBool(); });
        return *milliseconds;
    }

    QElapsedTimer sinceFirstChunk;
};

} // namespace

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    Application::Prepare();
    const QGuiApplication application(argc, argv);
    try {
        ChatBench().Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
