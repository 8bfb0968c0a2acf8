/*
 * Tests toasts, the loading overlay and dialogs together in one QML scene. The fixture loads the
 * scene, whose managers are then reached through their `Instance` pointers, and each test calls
 * the app's helpers or a manager directly. Answers are given by calling the overlay's button
 * handlers, and time passes just where a test advances it.
 */
#include "toolkit/Feedback.h"

#include "support/CoreTest.h"
#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

class Feedback : public Testing::CoreTest {
protected:
    Feedback()
    {
        LoadQml(R"(
            import Tillora.Runtime
            import Tillora.Toolkit
            Panel { Notifications {} LoadingOverlay {} ModalPopups {} LoadingIndicator {} })");
        // One frame lets the scene settle before a test uses the managers.
        Frames();
    }

    static NotificationGlobalManager& Toasts() { return *NotificationGlobalManager::Instance; }
    static PopupGlobalManager& Popups() { return *PopupGlobalManager::Instance; }
    // Empty text means that no toast is on show, as in the gap between two.
    static QString Shown() { return Toasts().CurrentNotification() ? Toasts().CurrentNotification()->title : ""; }
};

TEST_F(Feedback, ToastsShowOneAtATimeInOrder)
{
    NotifyPositive("first", {});
    Toasts().ShowPersistentNotification(NotificationType::Negative, "stays", {});
    NotifyInfo("last", {});
    EXPECT_EQ(Shown(), "first");
    // The timed toast is over, and the next has not come yet: a short gap separates them.
    Advance(3.05);
    EXPECT_EQ(Shown(), "");
    // Far longer than a timed toast lasts, to show that this one waits for its dismissal.
    Advance(30);
    EXPECT_EQ(Shown(), "stays");
    Toasts().DismissNotification();
    Advance(0.15);
    EXPECT_EQ(Shown(), "last");
}

TEST_F(Feedback, APersistentToastCanBeWithdrawnQueuedOrShown)
{
    NotifyInfo("timed", {});
    const auto queued = Toasts().ShowPersistentNotification(NotificationType::Negative, "queued", {});
    const auto later = Toasts().ShowPersistentNotification(NotificationType::Negative, "later", {});
    // Taken out of the queue before its turn, so "later" follows "timed" directly.
    Toasts().Withdraw(queued);
    EXPECT_EQ(Shown(), "timed");
    Advance(4);
    EXPECT_EQ(Shown(), "later");
    // The handle of a toast already withdrawn must not hit the one now on show.
    Toasts().Withdraw(queued);
    EXPECT_EQ(Shown(), "later");
    Toasts().Withdraw(later);
    EXPECT_TRUE(Toasts().IsIdle());
}

TEST_F(Feedback, OneHideEndsEveryShowEvenAPendingOne)
{
    auto& loading = *LoadingManager::Instance;
    ShowLoading();
    // No frame has passed since the show, so it is still pending; the hide must cancel it, or the
    // panel would appear in the next frame.
    HideLoading();
    Frames();
    EXPECT_FALSE(loading.loadingPanel->IsActive());

    ShowLoading();
    Frames();
    // Shows are not counted: two of them need one hide, which clears the text as well.
    ShowLoading();
    loading.ShowLoadingText("text");
    EXPECT_TRUE(loading.loadingPanel->IsActive());
    HideLoading();
    Frames();
    EXPECT_FALSE(loading.loadingPanel->IsActive());
    EXPECT_EQ(loading.loadingText, "");
}

TEST_F(Feedback, TheIndicatorsDotsCycle)
{
    const auto* indicator = Node::Root()->GetComponentInChildren<LocalLoadingIndicator>();
    // Each text lasts half a second. The fourth repeats the first, which proves that the cycle
    // wraps round.
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading."}) {
        EXPECT_EQ(indicator->loadingText, text);
        Advance(0.5);
    }
}

TEST_F(Feedback, AnUnansweredDialogNeverHearsALaterAnswer)
{
    bool deleted = false;
    Popups().CreatePopupConfirm("Delete?", {}, PopupConfirmType::YesNo, "Yes", "No");
    Popups().PopupConfirmClosed.Add(&Popups(), [&] { deleted = true; });
    // Takes the place of the first dialog, which has had no answer; its handler must be dropped
    // with it.
    const auto hidden = Confirm("Leave?", {});
    // Hiding gives no answer either, so `hidden` stays pending instead of ending with a refusal.
    Popups().HidePopupOverlay();
    const auto answered = Confirm("Save?", {});

    // Answers the third dialog alone, though three have been opened.
    Popups().popupOverlay->OnButtonYes();

    EXPECT_FALSE(deleted);
    EXPECT_FALSE(hidden.IsDone());
    EXPECT_TRUE(answered.Result());
}

TEST_F(Feedback, AnAnswerMayOpenTheNextDialog)
{
    auto& overlay = *Popups().popupOverlay;
    const auto flow = []() -> Async<std::optional<QString>> {
        co_await Confirm("Rename?", {});
        // Opens the second dialog as the first one's answer arrives. No frame runs in between, so
        // the overlay must have finished with the old dialog before it reports the answer, or it
        // would close the new one.
        co_return co_await AskText("Name", {}, {});
    };

    const auto confirmed = flow();
    overlay.OnButtonYes();
    overlay.inputPopup->selectedStatusText->SetText("Rows");
    overlay.OnButtonYes();
    EXPECT_EQ(confirmed.Result(), "Rows");

    const auto discarded = flow();
    overlay.OnButtonYes();
    overlay.inputPopup->selectedStatusText->SetText("typed");
    // A click beside the dialog discards the typed text: the result is no value, not "typed".
    overlay.OnBackgroundButtonClick();
    EXPECT_EQ(discarded.Result(), std::nullopt);
}

TEST_F(Feedback, AnInputDialogTakesItsPositiveAnswerOnlyWhileTheTextIsValid)
{
    auto& overlay = *Popups().popupOverlay;
    const auto enabled = [&] { return overlay.property("positiveButtonEnabled").toBool(); };
    for (const bool withColor : {false, true}) {
        SCOPED_TRACE(withColor ? "with colours" : "plain");
        // The outer optional says whether an answer came at all, the inner one whether it carried
        // a text. A cancelled dialog would thus differ from one that is still open.
        std::optional<std::optional<QString>> answer;
        if (withColor) {
            Popups().CreatePopupInputWithColor("Create Label", {}, {}, {Qt::red}, "Confirm", "Cancel");
            Popups().PopupInputWithColorClosed.Add(&Popups(), [&](const auto& text, const QColor&) { answer = text; });
        } else {
            Popups().CreatePopupInput("Create Status", {}, {}, "Confirm", "Cancel");
            Popups().PopupInputClosed.Add(&Popups(), [&](const auto& text) { answer = text; });
        }
        auto& input = *(withColor ? overlay.inputWithColorPopup : overlay.inputPopup)->selectedStatusText;

        // Neither an empty text nor a single character is valid here.
        for (const QString refused : {"", "x"}) {
            input.SetText(refused);
            EXPECT_FALSE(enabled()) << refused.toStdString();
            // Calls the handler although the button is disabled, since the overlay itself must
            // refuse the answer. The dialog stays open for the next text.
            overlay.OnButtonYes();
            EXPECT_EQ(answer, std::nullopt) << refused.toStdString();
        }
        input.SetText("Blocked");
        EXPECT_TRUE(enabled());
        overlay.OnButtonYes();
        EXPECT_EQ(answer, std::optional<QString>("Blocked"));
    }

    Popups().CreatePopupConfirm("Delete?", {}, PopupConfirmType::YesNo, "Yes", "No");
    EXPECT_TRUE(enabled()) << "a question has no text to wait for";
}

} // namespace Tillora
