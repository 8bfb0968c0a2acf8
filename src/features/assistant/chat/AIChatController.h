#pragma once

#include "engine/runtime/OnceAFrame.h"
#include "engine/widgets/CardModel.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollArea.h"
#include "features/assistant/AIRequestManager.h"
#include "features/assistant/chat/ChatBoxes.h"

namespace Tillora {

/// A conversation with the assistant, whose answers grow as they stream in.
class AIChatController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* userInputField MEMBER userInputField)
    Q_PROPERTY(Engine::ScrollArea* scrollRect MEMBER scrollRect)
    Q_PROPERTY(double thinkingAnimationSpeed MEMBER thinkingAnimationSpeed)
    Q_PROPERTY(QString thinkingBaseText MEMBER thinkingBaseText)
    Q_PROPERTY(Engine::CardModel* chatContentParent READ Bubbles CONSTANT)
    /// Whether the send button can be pressed.
    Q_PROPERTY(bool sendButton MEMBER sendButton NOTIFY changed)

public:
    Q_INVOKABLE void OnSendButtonClicked() { SendMessage(); }
    /// Sends what is in the input, unless that is blank or an answer is yet to begin.
    void SendMessage();
    void StopChat();
    Q_INVOKABLE void ClearConversation();

    Engine::CardModel* Bubbles() { return &chatContentParent; }

protected:
    void OnEnable() override { Listen(userInputField->OnEndEdit, &AIChatController::OnInputEndEdit); }
    void OnStart() override { Greet(); }
    void OnDestroy() override { StopChat(); }

private:
    void OnInputEndEdit() { SendMessage(); }
    void OnChunkReceived(const QString& chunk);
    void OnFullResponseReceived(const std::optional<QString>& threadId);
    void OnChatError(const QString& message);
    /// Converts and lays out what has come of the answer.
    void ShowAnswer();

    void Greet();
    AIChatBox* AddAnswer(const QString& richText);
    Routine AnimateDots();
    void StopThinking();
    void ScrollToBottom();
    Routine ScrollAtEndOfFrame();

    Ref<Engine::InputField> userInputField;
    Ref<Engine::ScrollArea> scrollRect;
    double thinkingAnimationSpeed = 0.5;
    QString thinkingBaseText = QStringLiteral("Thinking");
    Engine::CardModel chatContentParent{this};
    bool sendButton = true;

    AIRequestManager::ChatHandle _chatHandle;
    std::optional<QString> _currentThreadId;
    /// Waiting for the first chunk of an answer.
    bool _isThinking = false;
    Ref<AIChatBox> _currentAIChatBox;
    QString _currentAccumulatedResponse;
    /// An error has been told for the running answer, which then needs no word of its own on its end.
    bool _answerFailed = false;
    /// Chunks come many to a frame: the answer is converted and laid out once for all that came in it.
    Engine::OnceAFrame answerDue{Engine::Clock::Phase::LateUpdate, [this] { ShowAnswer(); }};
    /// The greeting, until the first prompt.
    Ref<AIChatBox> _introAIChatBox;
    RoutineHandle dots;
    RoutineHandle scrolling;
};

} // namespace Tillora
