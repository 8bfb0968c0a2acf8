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

/// One showing of the overlay: a `HideLoading`, or a `ShowLoading` for other work, ends it.
struct ShownOverlay {
    quint64 turn = 0; ///< none while the overlay is down
};
/// The overlay that shows now, for work that it is left to.
ShownOverlay CurrentOverlay();
/// Lowers the overlay only while it is still that showing: work lowers the overlay that it was left, and no other.
void LowerOverlay(ShownOverlay overlay);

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
