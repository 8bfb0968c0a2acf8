/*
 * Keeps Tab inside a fence's parent by filtering the key presses of the window that the fence is
 * in. On a Tab, the innermost fence around the focused item looks along the window's focus chain
 * for the next control inside its parent and focuses that. Other fences let the key pass.
 */
#include "engine/widgets/TabFence.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Engine {

namespace {

// Looks at direct children only, as a fence guards the item it is declared in.
const TabFence* FenceOf(const QQuickItem* item)
{
    for (auto* child : item->childItems()) {
        if (auto* fence = qobject_cast<const TabFence*>(child))
            return fence;
    }
    return nullptr;
}

} // namespace

TabFence::TabFence(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void TabFence::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The filter follows the item from window to window; left on the old one, it would go on
    // handling keys there.
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = data.window;
    if (watchedWindow)
        watchedWindow->installEventFilter(this);
}

bool TabFence::Guards(const QQuickItem* item) const
{
    for (; item; item = item->parentItem()) {
        // The first fence met on the way up decides, so a dialog's fence overrules that of the
        // sheet holding it.
        if (const TabFence* fence = FenceOf(item))
            return fence == this;
    }
    return false;
}

QQuickItem* TabFence::Next(QQuickItem* from, bool forward) const
{
    const QQuickItem* fenced = parentItem();
    // The window's chain goes round all of its controls, so a few turns of it find the way back inside.
    QQuickItem* step = from;
    for (int turns = 0; turns < 1000; ++turns) {
        step = step->nextItemInFocusChain(forward);
        if (!step || step == from)
            return nullptr;
        if (fenced->isAncestorOf(step))
            return step;
    }
    return nullptr;
}

bool TabFence::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !parentItem() || !parentItem()->isVisible())
        return QQuickItem::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    // Shift+Tab may arrive as Backtab or as Tab with Shift held.
    const bool backtab =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    QQuickItem* focus = watchedWindow ? watchedWindow->activeFocusItem() : nullptr;
    if (!(tab || backtab) || !focus || !Guards(focus))
        return QQuickItem::eventFilter(watched, event);
    if (QQuickItem* next = Next(focus, tab))
        next->forceActiveFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Consumed even when no next control was found, or Qt would move the focus out of the fence.
    return true;
}

} // namespace Engine
