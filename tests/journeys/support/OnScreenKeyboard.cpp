#include "journeys/support/OnScreenKeyboard.h"

#include "engine/widgets/SoftKeyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Testing {
namespace {

/// The text cursor of the editor that has the focus within the item, if one has.
std::optional<QRectF> CursorIn(const QQuickItem* item)
{
    QQuickItem* focused = item->window() ? item->window()->activeFocusItem() : nullptr;
    if (!focused || (focused != item && !item->isAncestorOf(focused))
        || !focused->property("cursorRectangle").isValid())
        return {};
    return focused->mapRectToScene(focused->property("cursorRectangle").toRectF());
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(qreal height)
    : height(height)
{
    Engine::SoftKeyboard::Simulate(height);
}

OnScreenKeyboard::~OnScreenKeyboard()
{
    Engine::SoftKeyboard::Simulate({});
}

qreal OnScreenKeyboard::Top(const QQuickItem* item) const
{
    return item->window()->height() - height / item->window()->devicePixelRatio();
}

bool OnScreenKeyboard::Clears(const QQuickItem* item) const
{
    const QRectF shown = Shown(item);
    const auto inReach = [&](const QRectF& rect) { return rect.top() >= -0.5 && rect.bottom() <= Top(item) + 0.5; };
    // Of an input taller than the room above the keyboard, its end and its cursor must show.
    if (const auto cursor = CursorIn(item))
        return inReach(*cursor) && shown.bottom() > 0 && shown.bottom() <= Top(item) + 0.5;
    return !shown.isEmpty() && inReach(shown);
}

QRectF OnScreenKeyboard::Shown(const QQuickItem* item)
{
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            shown &= parent->mapRectToScene(parent->boundingRect());
    }
    return shown;
}

} // namespace Testing
