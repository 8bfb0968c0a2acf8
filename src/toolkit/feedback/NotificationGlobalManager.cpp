/*
 * Queues toast requests and shows them one after another. Every request gets a ticket in
 * EnqueueNotification, then ProcessQueue hands the front one to ShowNotification if no toast is
 * active, and the toast's OnClose leads back to ProcessQueue after a short gap. Requests bound to
 * an organization wait in a separate list until that organization is current and settled. When a
 * session is cut off, the toast on screen and the queued ones pass through a static list to the
 * next manager.
 */
#include "toolkit/feedback/NotificationGlobalManager.h"

#include "core/DataManager.h"
#include "core/EventBus.h"
#include "core/settings/PriorityUtility.h"

#include <array>

namespace Tillora {
namespace {

constexpr double GapSeconds = 0.1;
// In the order of NotificationType, whose value is the index.
constexpr std::array TypeNames{"Positive", "Negative", "Info"};

bool IsCurrent(const QString& organizationId)
{
    // With no current organization nothing matches, and the request waits.
    const auto& current = Data().currentOrganization;
    return current && current->Id == organizationId;
}

} // namespace

void NotificationGlobalManager::OnEnable()
{
    Listen(PriorityUtility::OnFailure,
           [this](const QString& title, const QString& text) { ShowNegativeNotification(title, text); });
    // From this event until the switch settles, requests for an organization are held back, even
    // those for the new one.
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged, [this] { switching = true; });
    Listen(Bus().OrganizationEvents.OnOrganizationSettled, [this] {
        switching = false;
        ShowThoseOfTheCurrentOrganization();
    });
    // Just a note for OnDestroy, which does the carrying.
    Listen(Bus().Networking.OnSessionCutOff, [this] { carryOver = true; });
    // The static list is emptied first, so each toast is taken over once. The requests get new
    // tickets here, which are kept for WithdrawCarried.
    for (auto carried = std::exchange(Carried(), {}); auto& request : carried)
        carriedTickets.push_back(EnqueueNotification(std::move(request)));
}

void NotificationGlobalManager::OnDestroy()
{
    if (!carryOver)
        return;
    // The shown toast has left the queue, so it is added separately, and first to keep the order.
    // Requests still waiting for an organization are not carried.
    if (isNotificationActive)
        Carried().push_back(shown);
    std::ranges::move(notificationQueue, std::back_inserter(Carried()));
}

std::deque<NotificationGlobalManager::NotificationRequest>& NotificationGlobalManager::Carried()
{
    // Static, so that it outlives the manager that fills it.
    static std::deque<NotificationRequest> carried;
    return carried;
}

void NotificationGlobalManager::EnqueueNotificationIn(const QString& organizationId, NotificationRequest request)
{
    if (!switching && IsCurrent(organizationId))
        EnqueueNotification(std::move(request));
    else
        waitingForTheirOrganization.emplace_back(organizationId, std::move(request));
}

void NotificationGlobalManager::ShowThoseOfTheCurrentOrganization()
{
    // Moved out before the loop, because EnqueueNotificationIn may append to the same vector
    // again, which would invalidate the iteration.
    auto waiting = std::exchange(waitingForTheirOrganization, {});
    for (auto& [organizationId, request] : waiting)
        EnqueueNotificationIn(organizationId, std::move(request));
}

void NotificationGlobalManager::ShowPositiveNotification(const QString& title, const QString& description,
                                                         const QString& icon)
{
    EnqueueNotification({NotificationType::Positive, title, description, icon});
}

void NotificationGlobalManager::ShowNegativeNotification(const QString& title, const QString& description,
                                                         const QString& icon)
{
    EnqueueNotification({NotificationType::Negative, title, description, icon});
}

void NotificationGlobalManager::ShowInfoNotification(const QString& title, const QString& description,
                                                     const QString& icon)
{
    EnqueueNotification({NotificationType::Info, title, description, icon});
}

NotificationGlobalManager::Ticket NotificationGlobalManager::ShowPersistentNotification(NotificationType type,
                                                                                        const QString& title,
                                                                                        const QString& description,
                                                                                        const QString& icon)
{
    // The last value is IsPersistent, which turns off the toast's timer.
    return EnqueueNotification({type, title, description, icon, true});
}

NotificationGlobalManager::Ticket NotificationGlobalManager::EnqueueNotification(NotificationRequest request)
{
    static Ticket issued = 0; // also across managers, so that a ticket from before a log-out names nothing
    // Counting up before use makes the first ticket 1, which keeps 0 free. A ticket that the
    // request already had is overwritten.
    const Ticket ticket = request.ticket = ++issued;
    notificationQueue.push_back(std::move(request));
    // May open the toast before the caller has received its ticket.
    ProcessQueue();
    return ticket;
}

void NotificationGlobalManager::ProcessQueue()
{
    if (isNotificationActive || notificationQueue.empty())
        return;
    // Moved out before the pop, which destroys the front element.
    const auto request = std::move(notificationQueue.front());
    notificationQueue.pop_front();
    ShowNotification(request);
}

void NotificationGlobalManager::ShowNotification(const NotificationRequest& request)
{
    const auto index = static_cast<std::size_t>(request.Type);
    isNotificationActive = true;
    // Copied for OnDestroy, which may have to carry the toast over.
    shown = request;
    currentTicket = request.ticket;
    // The order has to match NotificationType: Info has value 2 and picks the third toast.
    currentNotification = std::array{positiveNotification, negativeNotification, infoNotification}.at(index);
    if (!currentNotification) {
        Log::Error("Notification manager for type '{0}' is not assigned in the inspector!", TypeNames[index]);
        // Treated like a toast that closed at once, so a missing one does not block the queue.
        return OnNotificationClosed();
    }

    currentNotification->title = request.Title;
    currentNotification->description = request.Description;
    currentNotification->enableTimer = !request.IsPersistent;
    if (!request.Icon.isEmpty())
        currentNotification->icon = request.Icon;
    // Title, description, timer and icon are set before this call, so the toast opens with the new
    // content.
    currentNotification->Refresh();
    // Registered anew for each showing and before Open, so that the close of this toast is not
    // missed.
    currentNotification->OnClose.Once(this, &NotificationGlobalManager::OnNotificationClosed);
    currentNotification->Open();
}

void NotificationGlobalManager::OnNotificationClosed()
{
    isNotificationActive = false;
    currentNotification = nullptr;
    // ProcessQueue checks the state again after the gap, as a new request may have opened a toast
    // meanwhile.
    After(GapSeconds, [this] { ProcessQueue(); });
}

void NotificationGlobalManager::DismissNotification()
{
    // The state is not reset here; that happens in OnNotificationClosed once the toast raises
    // OnClose.
    if (currentNotification)
        currentNotification->Close();
}

void NotificationGlobalManager::WithdrawCarried()
{
    // The list is emptied as it is read, so a second call withdraws nothing.
    for (const Ticket ticket : std::exchange(carriedTickets, {}))
        Withdraw(ticket);
}

void NotificationGlobalManager::Withdraw(Ticket ticket)
{
    std::erase_if(notificationQueue, [ticket](const auto& request) { return request.ticket == ticket; });
    // currentTicket keeps its value after a close, but currentNotification is null by then, so
    // withdrawing an old ticket closes nothing.
    if (ticket == currentTicket)
        DismissNotification();
}

} // namespace Tillora
