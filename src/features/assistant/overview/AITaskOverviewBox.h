#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/tween/Tween.h"

namespace Tillora {

/// The card at the head of the worker's day. It is short until it has the assistant's summary to show.
class AITaskOverviewBox : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shortCardBox MEMBER shortCardBox NOTIFY changed)
    Q_PROPERTY(bool longCardBox MEMBER longCardBox NOTIFY changed)
    Q_PROPERTY(QString shortcardText MEMBER shortcardText NOTIFY changed)
    /// Styled text.
    Q_PROPERTY(QString longcardText MEMBER longcardText NOTIFY changed)
    Q_PROPERTY(qreal height MEMBER height NOTIFY changed)
    Q_PROPERTY(qreal longCardAlpha MEMBER longCardAlpha NOTIFY changed)

public:
    static constexpr int shortcardHeight = 120;
    static constexpr qreal extraBottomPadding = 60;

    void ResetToInitialState();
    Q_INVOKABLE void StartAIOverviewProcess() const;
    /// Starts the "Generating" text and the request together.
    void GenerateOverview();
    Q_INVOKABLE void CollapseToInitialState();
    /// The delegate's measure of the long card, whenever its text or width changes that.
    Q_INVOKABLE void SetLongCardHeight(qreal measured);

    /// Puts the title of each known task, in bold, in place of its `{{TASK:id}}`.
    static QString ReplaceTaskTags(const QString& text);

    bool shortCardBox = true;
    bool longCardBox = false;
    QString shortcardText;
    QString longcardText;
    qreal height = shortcardHeight;
    qreal longCardAlpha = 0;

protected:
    void OnWake() override { ResetToInitialState(); }
    void OnEnable() override;

private:
    Routine GeneratingTextAnimation();
    Routine RequestAIDailyOverview();
    void StopGenerating(const QString& text);
    void Expand(const QString& summary);
    void ShowLongCard(bool show);
    void AnimateHeight(qreal target, double seconds, QEasingCurve::Type ease, std::function<void()> onComplete);
    void FadeLongCard(qreal alpha);

    qreal longCardHeight = 0;
    bool isGenerating = false;
};

} // namespace Tillora
