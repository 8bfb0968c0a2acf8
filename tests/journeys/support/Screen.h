#pragma once

#include <QQuickItem>

/// What a person would see in a window, worked out from its items.
namespace Testing::Screen {

/// The visible items whose accessible name or text is `label`, topmost first. A label may hold `*` wildcards.
QList<QQuickItem*> Labelled(QQuickItem* root, const QString& label);

/// A point of the item inside all that clips it, in window coordinates; none when it is scrolled out of view.
std::optional<QPoint> PointOf(const QQuickItem* item);

/// What a press at `point` would hit in place of `item`, such as a dialog's backdrop; null when nothing is in the way.
QQuickItem* CoverOf(QQuickItem* item, QPoint point);

/// Every text that is visible and not covered, for failure messages.
QStringList Texts(QQuickItem* root);

} // namespace Testing::Screen
