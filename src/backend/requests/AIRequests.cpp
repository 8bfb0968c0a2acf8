/*
 * Builds the assistant's requests: chat opens a subscription directly on the gateway, while the
 * two generators are queries that are sent as they are returned.
 */
#include "backend/requests/AIRequests.h"

#include "backend/requests/Operation.h"

namespace Tillora {

SubscriptionHandle<ChatSubscriptionResponseData>
AIRequests::CreateChatSubscription(const QString& prompt, const std::optional<QString>& threadId)
{
    Log::Info("[AIRequests] Starting Chat Subscription. Prompt: {0}, ThreadId: {1}", prompt, threadId.value_or("null"));
    const bool inThread = threadId && !threadId->isEmpty();
    // An empty thread id is treated like a missing one. The input then has no threadId key,
    // instead of a null or empty one: the prompt "Hi" without a thread gives {"prompt": "Hi"}.
    const auto input = inThread ? Json::ToValue(ChatPromptInput{prompt, threadId}) : Json::Object({{"prompt", prompt}});
    return Gateway().CreateSubscription<ChatSubscriptionResponseData>(
        Document("assistant/Chat", Json::Object({{"input", input}})));
}

Answer<GenerateTaskFieldsResponseData> AIRequests::GenerateTaskFields(const GenerateTaskFieldsParams& params)
{
    return Query("assistant/generateTaskFields", Json::Object({{"input", params.GenerateFieldsFilter}}));
}

Answer<GenerateTaskSummaryResponseData> AIRequests::GenerateTaskSummary(const GenerateTaskSummaryParams& params)
{
    return Query("assistant/generateTasksSummary", Json::Object({{"filter", params.TasksFilter}}));
}

} // namespace Tillora
