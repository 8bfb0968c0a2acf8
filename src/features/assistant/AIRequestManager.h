#pragma once

#include "backend/Results.h"
#include "records/tasks/AssistantOperations.h"

namespace Tillora {

/// Asks the assistant, and reports the failures. Any callback may be empty.
/// The caller owns a chat's handle: once that is disposed or dropped, no callback runs.
namespace AIRequestManager {

using ChatHandle = SubscriptionHandle<ChatSubscriptionResponseData>;
using TextCallback = std::function<void(const QString&)>;
using AnswerCallback = std::function<void(const QString& answer, const std::optional<QString>& threadId)>;

/// Of the user's tasks of today and tomorrow (UTC). Nothing on a failure.
Async<std::optional<TaskSummaryResponse>> RequestDailyTaskSummary();

/// The proposals go out as `TaskEvents.OnAIGeneratedTaskFieldsRetrieved`.
Async<> GenerateTaskFields(QString title);

/// A failed message does not end the stream.
ChatHandle StartChatSubscription(const QString& prompt, std::function<void(const ChatResponse&)> onMessage,
                                 TextCallback onError, std::function<void()> onCompleted,
                                 const std::optional<QString>& threadId);

/// Also joins the chunks into the whole answer.
ChatHandle StartChatSubscriptionWithAccumulation(const QString& prompt, TextCallback onChunk,
                                                 AnswerCallback onFullResponse, TextCallback onError,
                                                 const std::optional<QString>& threadId);

} // namespace AIRequestManager
} // namespace Tillora
