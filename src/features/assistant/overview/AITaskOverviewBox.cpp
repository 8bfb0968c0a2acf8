/*
 * Switches a card between a short form, which invites or reports progress, and a long one with the
 * assistant's summary of the tasks. GenerateOverview resets the card and starts two routines, one
 * for the moving dots and one for the request; the reply either expands the card or puts a failure
 * text on the short form. StopGenerating ends both routines, and the reset, the collapse and the
 * expansion all begin with it.
 */
#include "features/assistant/overview/AITaskOverviewBox.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/assistant/AIRequestManager.h"
#include "toolkit/Feedback.h"

#include <QRegularExpression>

namespace Tillora {

namespace {

constexpr auto InitialText = "Generate Daily Overview";

const TaskData* FindTask(const QString& digits)
{
    bool isId = false;
    // The pattern admits any number of digits, so the conversion can overflow; such an id counts
    // as unknown.
    const quint64 id = digits.toULongLong(&isId);
    if (!isId)
        return nullptr;
    const auto& store = Data().TaskRelatedData;
    for (const auto* tasks : {&store.DailyTasks.Items, &store.Tasks.Items}) {
        // The result points into the store's own list, so it must not be kept once that list may
        // have changed.
        if (const auto task = std::ranges::find(*tasks, id, &TaskData::Id); task != tasks->end())
            return &*task;
    }
    return nullptr;
}

} // namespace

void AITaskOverviewBox::OnEnable()
{
    Listen(Bus().OrganizationEvents.OnOrganizationRelatedDataLoaded, &AITaskOverviewBox::ResetToInitialState);
    if (isGenerating) // being hidden has stopped its routines
        ResetToInitialState();
}

void AITaskOverviewBox::ResetToInitialState()
{
    StopGenerating(InitialText);
    // An expansion still under way would otherwise go on changing the height and show the long
    // card at its end.
    Engine::Tween::KillAll(this);
    ShowLongCard(false);
    Set(height, shortcardHeight);
}

void AITaskOverviewBox::StartAIOverviewProcess() const
{
    NotifyInfo("Feature in Progress", "This feature is coming soon.");
}

void AITaskOverviewBox::GenerateOverview()
{
    ResetToInitialState();
    // The animation goes first because it sets isGenerating: begun after a request that had
    // already ended, it would have nothing to stop it.
    StartRoutine(GeneratingTextAnimation());
    StartRoutine(RequestAIDailyOverview());
}

void AITaskOverviewBox::CollapseToInitialState()
{
    StopGenerating(InitialText);
    if (longCardBox)
        FadeLongCard(0);
    // The fade takes 0.2 seconds and the height 0.3, so the long text has vanished before the
    // cards are exchanged.
    AnimateHeight(shortcardHeight, 0.3, QEasingCurve::OutQuad, [this] { ShowLongCard(false); });
}

void AITaskOverviewBox::SetLongCardHeight(qreal measured)
{
    longCardHeight = measured;
    if (longCardBox)
        Set(height, longCardHeight + extraBottomPadding);
}

// The text must come in escaped, as only the titles are escaped here. In "Do {{TASK: 7}} now" the
// tag spans 3 to 14: "Do " is copied, the title follows in bold, and " now" is added after the
// loop.
QString AITaskOverviewBox::ReplaceTaskTags(const QString& text)
{
    // One pass over the summary alone: a title that holds a tag is shown as it is, and never expanded.
    static const QRegularExpression tag(R"(\{\{TASK:\s*(\d+)\}\})");
    QString replaced;
    qsizetype copied = 0;
    for (const auto& match : tag.globalMatch(text)) {
        const auto* task = FindTask(match.captured(1));
        if (!task)
            continue;
        replaced += QStringView(text).sliced(copied, match.capturedStart() - copied);
        replaced += "<b>" + task->Title.toHtmlEscaped() + "</b>";
        copied = match.capturedEnd();
    }
    return replaced.append(QStringView(text).sliced(copied));
}

Routine AITaskOverviewBox::GeneratingTextAnimation()
{
    isGenerating = true;
    for (int step = 0; isGenerating; ++step) {
        Set(shortcardText, "Generating" + QString(step % 3 + 1, '.'));
        co_await Seconds(0.5);
    }
}

Routine AITaskOverviewBox::RequestAIDailyOverview()
{
    if (const auto summary = co_await AIRequestManager::RequestDailyTaskSummary())
        Expand(summary->TaskSummary);
    else
        StopGenerating("Failed to generate. Try again.");
}

/// Also stops waiting for the summary, so that a late one is dropped.
void AITaskOverviewBox::StopGenerating(const QString& text)
{
    isGenerating = false;
    StopAllRoutines();
    Set(shortcardText, text);
}

void AITaskOverviewBox::Expand(const QString& summary)
{
    // Hands back the text on show, so the short card keeps it while the box grows.
    StopGenerating(shortcardText);
    // Escaping comes first, since it would otherwise also escape the bold marks and line breaks
    // that are added after it.
    Set(longcardText, ReplaceTaskTags(summary.toHtmlEscaped()).replace('\n', "<br>"));
    AnimateHeight(longCardHeight + extraBottomPadding, 0.5, QEasingCurve::OutBack, [this] {
        ShowLongCard(true);
        FadeLongCard(1);
    });
}

void AITaskOverviewBox::ShowLongCard(bool show)
{
    Set(shortCardBox, !show);
    Set(longCardBox, show);
    // Zero for the long card too, which appears transparent and is then faded in; FadeLongCard(1)
    // therefore has to follow this call.
    Set(longCardAlpha, 0);
}

void AITaskOverviewBox::AnimateHeight(qreal target, double seconds, QEasingCurve::Type ease,
                                      std::function<void()> onComplete)
{
    Engine::Tween::Property(this, "height", target, seconds).SetEase(ease).OnComplete(std::move(onComplete));
}

void AITaskOverviewBox::FadeLongCard(qreal alpha)
{
    Engine::Tween::Property(this, "longCardAlpha", alpha, 0.2);
}

} // namespace Tillora
