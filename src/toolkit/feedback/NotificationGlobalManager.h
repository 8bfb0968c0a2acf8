#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/Toast.h"

#include <deque>

namespace Tillora {

enum class NotificationType { Positive, Negative, Info };

/// The app's toasts, shown one at a time in the order in which they were asked for.
class NotificationGlobalManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Toast* positiveNotification MEMBER positiveNotification)
    Q_PROPERTY(Engine::Toast* negativeNotification MEMBER negativeNotification)
    Q_PROPERTY(Engine::Toast* infoNotification MEMBER infoNotification)

public:
    /// Names one request, for `Withdraw`. Never 0.
    using Ticket = quint64;

    struct NotificationRequest {
        NotificationType Type;
        QString Title;
        QString Description;
        QString Icon; ///< empty keeps the icon that the toast has
        bool IsPersistent = false;
        Ticket ticket = 0;
    };

    static inline Ref<NotificationGlobalManager> Instance;

    Q_INVOKABLE void ShowPositiveNotification(const QString& title, const QString& description,
                                              const QString& icon = {});
    Q_INVOKABLE void ShowNegativeNotification(const QString& title, const QString& description,
                                              const QString& icon = {});
    Q_INVOKABLE void ShowInfoNotification(const QString& title, const QString& description, const QString& icon = {});
    /// Stays, and holds up all later toasts, until it is dismissed or withdrawn.
    Ticket ShowPersistentNotification(NotificationType type, const QString& title, const QString& description,
                                      const QString& icon = {});
    Ticket EnqueueNotification(NotificationRequest request);
    /// Shown while that organization is current and no switch is under way, or else once a switch to it has
    /// succeeded. Forgotten with the session.
    void EnqueueNotificationIn(const QString& organizationId, NotificationRequest request);

    /// Closes the toast on screen, whoever asked for it.
    void DismissNotification();
    /// Takes one request back, shown or still queued, and no other.
    void Withdraw(Ticket ticket);
    /// At a sign-in: what the session before told on the login page is for nobody who signs in.
    void WithdrawCarried();

    /// Null while none is on screen.
    Engine::Toast* CurrentNotification() const { return currentNotification; }
    bool IsIdle() const { return !isNotificationActive && notificationQueue.empty(); }

    Ref<Engine::Toast> positiveNotification;
    Ref<Engine::Toast> negativeNotification;
    Ref<Engine::Toast> infoNotification;

protected:
    void OnWake() override { ClaimInstance(Instance); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ProcessQueue();
    void ShowThoseOfTheCurrentOrganization();
    /// The toasts of a session that the user did not see end go on in the next manager, on the login page.
    static std::deque<NotificationRequest>& Carried();
    void ShowNotification(const NotificationRequest& request);
    void OnNotificationClosed();

    std::deque<NotificationRequest> notificationQueue;
    /// Each with the organization that it is for.
    std::vector<std::pair<QString, NotificationRequest>> waitingForTheirOrganization;
    bool isNotificationActive = false;
    /// Until the switch that made the organization current is over.
    bool switching = false;
    /// The session is being cut off: what it told is told on after it.
    bool carryOver = false;
    NotificationRequest shown{};
    std::vector<Ticket> carriedTickets;
    Ref<Engine::Toast> currentNotification;
    Ticket currentTicket = 0;
};

} // namespace Tillora
