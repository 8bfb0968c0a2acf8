/*
 * Sends the assistant's requests and turns the replies into a summary, a bus event or chat
 * callbacks. The two single requests await a result and read its data only after Accepted has
 * passed it. A chat is a subscription whose three events are passed to the caller's callbacks,
 * each behind a check that the chat is still open. The accumulating form is a layer on the plain
 * one: it wraps the message and completion callbacks and adds no subscription of its own.
 */
#include "features/assistant/AIRequestManager.h"

#include "backend/RequestFailure.h"
#include "backend/requests/AIRequests.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/text/Days.h"

namespace Tillora::AIRequestManager {

namespace {

using ChatMessage = GraphQLSubscriptionResult<ChatSubscriptionResponseData>;

// Calling an empty std::function throws std::bad_function_call, so the optional callbacks go
// through here.
template<class Callback, class... Args>
void CallIfSet(const Callback& callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

/// Events that were queued before the handle was disposed would still arrive.
template<class... Args, class Handler>
void WhileOpen(const ChatHandle& handle, Event<Args...>& event, Handler handler)
{
    // The lambda holds a bare pointer because it is stored in the chat's own event: an owning
    // handle in there would keep the chat alive after the caller had dropped it.
    event.Add(handle.get(), [chat = handle.get(), handler](const Args&... args) {
        if (!chat->IsDisposed())
            handler(args...);
    });
}

void HandleMessage(const ChatMessage& message, const std::function<void(const ChatResponse&)>& onMessage,
                   const TextCallback& onError)
{
    Log::Info("[AIRequestManager] OnMessage fired. Success: {0}", message.IsSuccess ? "True" : "False");
    if (!message.IsSuccess) {
        Log::Warning("[AI Chat] Message error: {0} - {1}", Engine::EnumName(message.ErrorType), message.ErrorMessage);
        // Only this message is given up; the subscription stays open and later messages are
        // handled as usual.
        return CallIfSet(onError, message.ErrorMessage);
    }
    const auto& chunk = message.ResponseData->Chat;
    if (!chunk)
        return Log::Warning(
            "[AI Chat] Received success message but Chat data is null! Possible deserialization mismatch.");
    // The chunk is dropped whole: neither its text nor its ThreadId reaches onMessage.
    if (chunk->Response.contains("[TOOL_CALL_START]"))
        return Log::Info("[AI Chat] Skipping tool call chunk: {0}", chunk->Response);
    Log::Info("[AI Chat] Received response chunk: {0}", chunk->Response);
    CallIfSet(onMessage, *chunk);
}

// The member pointer picks the field to join, so one function serves steps and labels: the names
// "Urgent" and "Roof" give "Urgent, Roof", and an empty list gives an empty string.
template<class Item>
QString Joined(const std::vector<Item>& items, QString Item::* text)
{
    QStringList texts;
    for (const auto& item : items)
        texts.append(item.*text);
    return texts.join(", ");
}

} // namespace

Async<std::optional<TaskSummaryResponse>> RequestDailyTaskSummary()
{
    const auto [from, to] = Days::Window(Days::Today(), 2);
    const auto result = co_await AIRequests().GenerateTaskSummary({{
        .AssigneeID = Data().UserData.User.Id,
        .ToTime = to,
        .FromTime = from,
        .Order = Engine::EnumName(TaskListOrderEnum::desc),
        .Orderby = Engine::EnumName(TaskListOrderByEnum::priority),
    }});
    // keepOverlay is true for each outcome except a network error.
    if (!Accepted(result, {.keepOverlay = result.ErrorType != ErrorTypeEnum::NetworkError}))
        co_return std::nullopt;
    Log::Info("Generated task summary!");
    co_return result.ResponseData->GeneratedSummary;
}

Async<> GenerateTaskFields(QString title)
{
    using enum TaskField;
    GenerateTaskFieldsFilter filter{.Title = title,
                                    .FacilityType = Engine::EnumName(FacilityTypeAI::FACILITY_TYPE_GREENHOUSE)};
    for (const auto field : {TASK_FIELD_DESCRIPTION, TASK_FIELD_STEPS, TASK_FIELD_LABELS, TASK_FIELD_PRIORITY})
        filter.Fields.append(Engine::EnumName(field));

    const auto result = co_await AIRequests().GenerateTaskFields({filter});
    // Names the member that is dereferenced right below. A refused result ends the call here, and
    // no event is raised.
    if (!Accepted(result, &GenerateTaskFieldsResponseData::GeneratedTaskFields))
        co_return;
    const auto& fields = *result.ResponseData->GeneratedTaskFields;
    Log::Info("Generated task fields! Description is: {0} Steps: {1}. Labels: {2}. Priority: {3}", fields.Description,
              Joined(fields.Steps, &TaskStepData::Content), Joined(fields.Labels, &LabelData::Name), fields.Priority);
    Bus().TaskEvents.OnAIGeneratedTaskFieldsRetrieved.Raise(fields);
}

ChatHandle StartChatSubscription(const QString& prompt, std::function<void(const ChatResponse&)> onMessage,
                                 TextCallback onError, std::function<void()> onCompleted,
                                 const std::optional<QString>& threadId)
{
    const ChatHandle handle = AIRequests().CreateChatSubscription(prompt, threadId);
    // The handlers copy the callbacks they need, since they run after this call has returned and
    // its parameters are gone.
    WhileOpen(handle, handle->OnMessage,
              [=](const ChatMessage& message) { HandleMessage(message, onMessage, onError); });
    // onError serves failed messages as well as the failure of the subscription itself, so it may
    // run more than once for one chat.
    WhileOpen(handle, handle->OnError, [=](const GraphQLFailure& failure) {
        Log::Error("[AI Chat] Subscription fatal error: {0}", failure.Message);
        CallIfSet(onError, failure.Message);
    });
    WhileOpen(handle, handle->OnCompleted, [=] {
        Log::Info("[AI Chat] Subscription completed.");
        CallIfSet(onCompleted);
    });
    return handle;
}

ChatHandle StartChatSubscriptionWithAccumulation(const QString& prompt, TextCallback onChunk,
                                                 AnswerCallback onFullResponse, TextCallback onError,
                                                 const std::optional<QString>& threadId)
{
    // Shared, because append and deliver are copied into separate callbacks and must work on the
    // same answer. It starts with the caller's thread, which therefore stays in force if no chunk
    // names another.
    const auto whole = std::make_shared<ChatResponse>(ChatResponse{.ThreadId = threadId});
    const auto append = [=](const ChatResponse& chunk) {
        whole->Response += chunk.Response;
        if (chunk.ThreadId)
            whole->ThreadId = chunk.ThreadId;
        // Passes on the new piece alone: for the chunks "Wa" and "ter" onChunk gets "Wa", then
        // "ter", and onFullResponse gets "Water".
        CallIfSet(onChunk, chunk.Response);
    };
    // Runs on completion even if no chunk came, and then delivers an empty answer.
    const auto deliver = [=] { CallIfSet(onFullResponse, whole->Response, whole->ThreadId); };
    return StartChatSubscription(prompt, append, std::move(onError), deliver, threadId);
}

} // namespace Tillora::AIRequestManager
