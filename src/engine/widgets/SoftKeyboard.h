#pragma once

#include <QtGlobal>

#include <optional>

class QWindow;

/// The platform's on-screen keyboard.
namespace Engine::SoftKeyboard {

/// False on a platform that has none at all.
bool Exists();
bool IsVisible();
/// In device pixels; 0 while it is hidden, and where the platform does not tell.
qreal Height(const QWindow* window);

/// Stands in a visible keyboard of this height for the platform's, until it is set to none.
void Simulate(std::optional<qreal> height);

} // namespace Engine::SoftKeyboard
