#pragma once

#include "engine/runtime/Component.h"

namespace Tillora {

/// A prompt's bubble. Its text is plain.
class UserChatBox : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userPromptText MEMBER userPromptText NOTIFY changed)

public:
    void SetText(const QString& text) { Set(userPromptText, text); }

    QString userPromptText;
};

/// An answer's bubble. Its text is rich: whatever comes from outside must be escaped.
class AIChatBox : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString aiResponseText MEMBER aiResponseText NOTIFY changed)

public:
    void SetText(const QString& richText) { Set(aiResponseText, richText); }
    void SetThinkingText(const QString& text) { SetText(text.toHtmlEscaped()); }

    QString aiResponseText;
};

} // namespace Tillora
