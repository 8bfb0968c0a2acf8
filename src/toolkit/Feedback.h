#pragma once

#include "engine/runtime/Async.h"

#include <QString>

#include <functional>
#include <optional>

// Short forms of the global toasts, loading overlay and dialogs. While their scene is not loaded, as during a
// log-out, they show nothing, and a question is never answered.
namespace Tillora {

void NotifyPositive(const QString& title, const QString& description);
void NotifyNegative(const QString& title, const QString& description);
void NotifyInfo(const QString& title, const QString& description);
/// For work that goes on after a switch: told while that organization is current, else once it is current again.
void NotifyNegativeIn(const QString& organizationId, const QString& title, const QString& description);

void ShowLoading();
void ShowLoading(const QString& text);
/// With a way out, which Back and Escape take, and which must call off what the overlay waits for.
void ShowLoading(std::function<void()> leave);
void HideLoading();

/// While one is held, `HideLoading` leaves the overlay as it is: for work whose own overlay has long gone, such as a
/// write answered after a switch, which must not hide the overlay of what is under way now.
class OverlayLeftAlone {
public:
    OverlayLeftAlone();
    ~OverlayLeftAlone();
    OverlayLeftAlone(const OverlayLeftAlone&) = delete;
    OverlayLeftAlone& operator=(const OverlayLeftAlone&) = delete;
};

/// Asks a yes/no question. When the dialog is replaced or hidden unanswered, the asker is unwound and goes no further.
Engine::Async<bool> Confirm(const QString& title, const QString& message, const QString& yes = "Yes",
                            const QString& no = "No");

/// The same with a single button. Ends however the dialog is answered.
Engine::Async<> Acknowledge(QString title, QString message, QString button);

/// Asks for one line, in the same way. Gives nothing when the user discards it.
Engine::Async<std::optional<QString>> AskText(const QString& title, const QString& message, const QString& placeholder,
                                              const QString& confirm = "Confirm", const QString& discard = "Cancel");

} // namespace Tillora
