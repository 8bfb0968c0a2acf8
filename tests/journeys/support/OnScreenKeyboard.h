#pragma once

#include <QRectF>

class QQuickItem;

namespace Testing {

/// Stands in for a phone's on-screen keyboard while it lives. Make it before the app starts: an input looks for a
/// keyboard when it is made.
class OnScreenKeyboard {
public:
    explicit OnScreenKeyboard(qreal height);
    ~OnScreenKeyboard();
    OnScreenKeyboard(const OnScreenKeyboard&) = delete;
    OnScreenKeyboard& operator=(const OnScreenKeyboard&) = delete;

    /// Where the keyboard begins, in the item's window.
    qreal Top(const QQuickItem* item) const;
    /// Whether what shows of the item lies wholly between the window's top and the keyboard; of an input being
    /// edited, its end and its text cursor.
    bool Clears(const QQuickItem* item) const;

    /// The part of the item that its clipping parents leave on screen, in the window.
    static QRectF Shown(const QQuickItem* item);

private:
    qreal height;
};

} // namespace Testing
