/*
 * Watches the key presses of the whole window before its items get them, and passes Escape and
 * Back to BackHandler, whose answer decides whether the key is consumed.
 */
#include "engine/widgets/Stage.h"

#include "engine/widgets/BackHandler.h"

#include <QQuickWindow>

namespace Engine {

void StageItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (window())
        window()->installEventFilter(this);
}

bool StageItem::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Back)
        return false;

    // An edit or an open drop-down list takes the key first.
    const auto* focused = window()->activeFocusItem();
    // An item without a "down" property yields an invalid variant, which reads as false.
    if (focused && (focused->flags().testFlag(ItemAcceptsInputMethod) || focused->property("down").toBool()))
        return false;
    return BackHandler::Dispatch(this);
}

} // namespace Engine
