/*
 * Triggers sample toasts, a loading overlay and dialogs, partly through free helper functions and
 * partly through the global manager instances. The samples that have to wait are coroutines, which
 * QML starts through plain void wrappers in the class. Dialogs that bring back a result write it
 * to the shared answer property, so the one that closes last decides what is shown.
 */
#include "devpages/gallery/FeedbackSamples.h"

#include "toolkit/Feedback.h"
#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {

void FeedbackSamples::ShowPositive() const
{
    NotifyPositive("Task Created", "Task was created successfully");
}

void FeedbackSamples::ShowNegative() const
{
    NotifyNegative("Request Error", "Failed to Communicate with Server");
}

void FeedbackSamples::ShowInfo() const
{
    NotifyInfo("Hint", "Hold a card for more actions.");
}

void FeedbackSamples::ShowPersistent() const
{
    NotificationGlobalManager::Instance->ShowPersistentNotification(NotificationType::Negative, "Wet floor",
                                                                    "This stays until you tap it.");
}

Async<> FeedbackSamples::LoadForAMoment()
{
    ShowLoading();
    LoadingManager::Instance->ShowLoadingText("Fetching the harvest plan");
    // Suspends the coroutine instead of blocking the thread, so the overlay can be drawn
    // meanwhile.
    co_await Seconds(3);
    HideLoading();
}

Async<> FeedbackSamples::AskToConfirm()
{
    const bool confirmed = co_await Confirm("Delete Task", "Do you want to delete this task?");
    Set(answer, confirmed ? "yes" : "no");
}

Async<> FeedbackSamples::AskForText()
{
    const auto text = co_await AskText("Create Status", "Enter Status name:", "Enter status name here");
    // A missing value reads as "discarded", while a text that is present but empty is kept as it
    // is.
    Set(answer, text.value_or("discarded"));
}

void FeedbackSamples::ShowInputWithColor()
{
    auto& popups = *PopupGlobalManager::Instance;
    popups.CreatePopupInputWithColor("Create Label", "Enter Label name:", "Enter Label name here",
                                     {0x74D16B, 0xFFC24B, 0x6DB8FF, 0xFF7A6E, 0xC79BFF}, "Confirm", "Cancel");
    // The event belongs to the shared manager and not to this one popup, so the handler is
    // registered for a single firing. A lasting one would pile up with repeated openings.
    popups.PopupInputWithColorClosed.Once(this, [this](const std::optional<QString>& text, const QColor& color) {
        // QColor::name() gives lower-case #rrggbb, so the text "Pests" with 0x74D16B reads "Pests,
        // #74d16b".
        Set(answer, text.value_or("discarded") + ", " + color.name());
    });
}

void FeedbackSamples::ShowNoConnection() const
{
    // Tests no connection: it waits 0.3 seconds and closes the popup. The callback captures
    // nothing, so it does not depend on this component still existing.
    PopupGlobalManager::Instance->CreatePopupNoInternetConnection()->SetRetryCallback([]() -> Async<> {
        co_await Seconds(0.3);
        PopupGlobalManager::Instance->popupOverlay->noInternetPopup->ClosePopup();
    });
}

} // namespace Tillora
