/*
 * Declares static calls that keep no state: chat gives a subscription handle, and the generators
 * give one answer per call.
 */
#pragma once

#include "backend/Results.h"
#include "records/tasks/AssistantOperations.h"

namespace Tillora {

/// The assistant's operations.
class AIRequests {
public:
    // An empty thread id means the same as none.
    static SubscriptionHandle<ChatSubscriptionResponseData>
    CreateChatSubscription(const QString& prompt, const std::optional<QString>& threadId);
    static Answer<GenerateTaskFieldsResponseData> GenerateTaskFields(const GenerateTaskFieldsParams& params);
    static Answer<GenerateTaskSummaryResponseData> GenerateTaskSummary(const GenerateTaskSummaryParams& params);
};

} // namespace Tillora
