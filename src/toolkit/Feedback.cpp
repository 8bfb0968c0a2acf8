#include "toolkit/Feedback.h"

#include "toolkit/feedback/LoadingManager.h"
#include "toolkit/feedback/NotificationGlobalManager.h"
#include "toolkit/popups/PopupGlobalManager.h"

namespace Tillora {
namespace {

int overlayLeftAlone = 0;

void Notify(NotificationType type, const QString& title, const QString& description)
{
    if (NotificationGlobalManager::Instance)
        NotificationGlobalManager::Instance->EnqueueNotification({type, title, description});
    else
        Log::Info("Not shown: {0}: {1}", title, description);
}

Async<bool> Ask(const QString& title, const QString& message, PopupConfirmType type, const QString& yes,
                const QString& no)
{
    const Completion<bool> answer;
    if (PopupGlobalManager* popups = PopupGlobalManager::Instance) {
        popups->CreatePopupConfirm(title, message, type, yes, no);
        popups->PopupConfirmClosed.Once(popups, [answer](bool confirmed) { answer.Resolve(confirmed); });
    }
    return answer.Awaitable();
}

} // namespace

void NotifyPositive(const QString& title, const QString& description)
{
    Notify(NotificationType::Positive, title, description);
}

void NotifyNegative(const QString& title, const QString& description)
{
    Notify(NotificationType::Negative, title, description);
}

void NotifyInfo(const QString& title, const QString& description)
{
    Notify(NotificationType::Info, title, description);
}

void NotifyNegativeIn(const QString& organizationId, const QString& title, const QString& description)
{
    if (NotificationGlobalManager::Instance)
        NotificationGlobalManager::Instance->EnqueueNotificationIn(organizationId,
                                                                   {NotificationType::Negative, title, description});
    else
        Log::Info("Not shown: {0}: {1}", title, description);
}

void ShowLoading()
{
    if (LoadingManager::Instance)
        LoadingManager::Instance->Show();
}

void ShowLoading(const QString& text)
{
    ShowLoading();
    if (LoadingManager::Instance)
        LoadingManager::Instance->ShowLoadingText(text);
}

void ShowLoading(std::function<void()> leave)
{
    if (LoadingManager::Instance)
        LoadingManager::Instance->Show(std::move(leave));
}

void HideLoading()
{
    if (overlayLeftAlone > 0) {
        Log::Info("The overlay belongs to other work: left as it is.");
        return;
    }
    if (LoadingManager::Instance)
        LoadingManager::Instance->Hide();
}

ShownOverlay CurrentOverlay()
{
    return {LoadingManager::Instance ? LoadingManager::Instance->Showing() : 0};
}

void LowerOverlay(ShownOverlay overlay)
{
    if (overlay.turn != 0 && CurrentOverlay().turn == overlay.turn)
        HideLoading();
}

OverlayLeftAlone::OverlayLeftAlone()
{
    ++overlayLeftAlone;
}

OverlayLeftAlone::~OverlayLeftAlone()
{
    --overlayLeftAlone;
}

Async<bool> Confirm(const QString& title, const QString& message, const QString& yes, const QString& no)
{
    return Ask(title, message, PopupConfirmType::YesNo, yes, no);
}

Async<> Acknowledge(QString title, QString message, QString button)
{
    co_await Ask(title, message, PopupConfirmType::Yes, button, {});
}

Async<std::optional<QString>> AskText(const QString& title, const QString& message, const QString& placeholder,
                                      const QString& confirm, const QString& discard)
{
    const Completion<std::optional<QString>> answer;
    if (PopupGlobalManager* popups = PopupGlobalManager::Instance) {
        popups->CreatePopupInput(title, message, placeholder, confirm, discard);
        popups->PopupInputClosed.Once(popups, [answer](const std::optional<QString>& text) { answer.Resolve(text); });
    }
    return answer.Awaitable();
}

} // namespace Tillora
