/*
 * Builds chat replies for the sandbox: a Markdown text of a chosen size, and a fault that sends a
 * text piece by piece.
 */
#include "journeys/support/ChatAnswers.h"

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "records/tasks/AssistantOperations.h"

namespace Testing {

QString LongChatAnswer(qsizetype length)
{
    QString answer = "### The beds\n\n";
    // Lines are added whole, so the result is longer than `length`.
    for (int bed = 1; answer.size() < length; ++bed)
        answer += Engine::Format("- **Bed {0}**: the drippers run, and the soil is *moist*.\n", bed);
    return answer + "All is well.";
}

Sandbox::Fault ChatInChunks(const QString& answer, qsizetype chunkLength)
{
    QStringList messages;
    // `chunkLength` must be above zero, or `start` never advances. Ten characters in chunks of 4
    // give 4, 4 and 2.
    for (qsizetype start = 0; start < answer.size(); start += chunkLength) {
        const Tillora::ChatSubscriptionResponseData data{Tillora::ChatResponse{answer.mid(start, chunkLength)}};
        messages.append(R"({"data":)" + Engine::Json::Write(data, Engine::Json::Layout::Compact) + "}");
    }
    return {.operation = "Chat", .messages = messages};
}

} // namespace Testing
