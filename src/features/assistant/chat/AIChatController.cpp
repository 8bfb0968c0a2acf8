/*
 * Runs the conversation one exchange at a time. SendMessage ends the former chat, adds the bubbles
 * for prompt and answer, and opens a subscription whose chunks gather in
 * _currentAccumulatedResponse; ShowAnswer then converts the whole text anew. _isThinking covers
 * just the wait for the first chunk, so a prompt entered while an answer is streaming cuts that
 * answer off.
 */
#include "features/assistant/chat/AIChatController.h"

#include "core/text/MarkdownToTMPConverter.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

QString ErrorText(const QString& message)
{
    return Format(R"(<span style="color:#FF6B6B">Error: {0}</span><br><br>Please try again.)", message.toHtmlEscaped());
}

} // namespace

void AIChatController::SendMessage()
{
    const QString prompt = userInputField->Text().trimmed();
    if (prompt.isEmpty() || _isThinking)
        return;
    chatContentParent.Remove(_introAIChatBox);
    chatContentParent.Add<UserChatBox>()->SetText(prompt);
    userInputField->SetText({});
    // Has to come before the fields below are reset: it still paints waiting chunks into the
    // former bubble, and it enables the send button, which is disabled again further down.
    StopChat();

    _currentAccumulatedResponse.clear();
    _answerFailed = false;
    _currentAIChatBox = AddAnswer({});
    // Set before the routine starts, since AnimateDots ends as soon as it finds this false.
    _isThinking = true;
    dots = StartRoutine(AnimateDots());
    Set(sendButton, false);
    _chatHandle = AIRequestManager::StartChatSubscriptionWithAccumulation(
        prompt, [this](const QString& chunk) { OnChunkReceived(chunk); },
        [this](const QString&, const auto& threadId) { OnFullResponseReceived(threadId); },
        [this](const QString& message) { OnChatError(message); }, _currentThreadId);
}

void AIChatController::StopChat()
{
    answerDue.RunNow();
    // The member is emptied first, so it no longer refers to the chat while that is being
    // disposed.
    if (const auto handle = std::exchange(_chatHandle, nullptr))
        handle->Dispose();
    StopThinking();
    Set(sendButton, true);
}

void AIChatController::ClearConversation()
{
    StopChat();
    // Without a thread the next prompt opens a new conversation.
    _currentThreadId.reset();
    userInputField->SetText({});
    Greet();
}

void AIChatController::OnChunkReceived(const QString& chunk)
{
    if (chunk.isEmpty())
        return;
    StopThinking();
    _currentAccumulatedResponse += chunk;
    answerDue.Request();
}

void AIChatController::ShowAnswer()
{
    if (!_currentAIChatBox)
        return;
    // From the start, since a mark may have been split between chunks.
    _currentAIChatBox->SetText(MarkdownToTMPConverter::Convert(_currentAccumulatedResponse));
    ScrollToBottom();
}

void AIChatController::OnFullResponseReceived(const std::optional<QString>& threadId)
{
    // Paints what is still due, so the answer is complete without waiting for the frame's update.
    answerDue.RunNow();
    StopThinking();
    // An answer of nothing but blanks counts as none. After an error the bubble is left alone, as
    // it may hold the error's text.
    if (_currentAIChatBox && !_answerFailed && _currentAccumulatedResponse.trimmed().isEmpty())
        _currentAIChatBox->SetText(ErrorText("No answer came."));
    _currentThreadId = threadId;
    Log::Info("[AIChatController] Updated threadId for next message: {0}", threadId.value_or(""));
    Set(sendButton, true);
    userInputField->Activate();
}

void AIChatController::OnChatError(const QString& message)
{
    StopThinking();
    // Before any text the error is the question's answer, in its box; after some, it follows what came.
    if (_currentAIChatBox && _currentAccumulatedResponse.trimmed().isEmpty()) {
        _currentAIChatBox->SetText(ErrorText(message));
        ScrollToBottom();
    } else {
        AddAnswer(ErrorText(message));
    }
    _answerFailed = true;
    Set(sendButton, true);
    NotifyNegative("Chat Error", "Failed to communicate with AI. Please try again.");
}

void AIChatController::Greet()
{
    chatContentParent.Clear();
    _introAIChatBox = AddAnswer("Hello! I'm your AI assistant. How can I help you today?");
}

AIChatBox* AIChatController::AddAnswer(const QString& richText)
{
    auto* box = chatContentParent.Add<AIChatBox>();
    box->SetText(richText);
    ScrollToBottom();
    return box;
}

Routine AIChatController::AnimateDots()
{
    for (int step = 0; _isThinking; ++step) {
        // The dots go 1, 2, 3 and back to 1: step 2 gives three, step 3 gives one.
        _currentAIChatBox->SetThinkingText(thinkingBaseText + QString(step % 3 + 1, '.'));
        co_await Seconds(thinkingAnimationSpeed);
    }
}

void AIChatController::StopThinking()
{
    _isThinking = false;
    // The flag alone is not enough: a loop asleep in its wait could find it set again by the next
    // prompt, and run on beside the new loop.
    dots.Stop();
}

void AIChatController::ScrollToBottom()
{
    // Requests made while a scroll is pending share that one.
    if (scrollRect && !scrolling)
        scrolling = StartRoutine(ScrollAtEndOfFrame());
}

Routine AIChatController::ScrollAtEndOfFrame()
{
    co_await EndOfFrame();
    scrollRect->ScrollToEnd();
}

} // namespace Tillora
