#include "engine/runtime/Panel.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Declared.h"

namespace Engine {

Panel::Panel(QQuickItem* parent)
    : QQuickItem(parent)
{
}

Panel::~Panel()
{
    DestroyBeforeDeletion();
}

void Panel::DestroyBeforeDeletion()
{
    beingDeleted = true;
    Declared::Forget(this);
    Destroy();
}

Panel* Panel::Around(const QObject* object)
{
    // Where it was declared counts first: a sheet is drawn on another layer, but belongs to its scene.
    const auto* item = qobject_cast<const QQuickItem*>(object);
    QObject* container = object->parent() || !item ? object->parent() : item->parentItem();
    if (!container)
        return nullptr;
    auto* panel = qobject_cast<Panel*>(container);
    return panel ? panel : Around(container);
}

void Panel::classBegin()
{
    QQuickItem::classBegin();
    Declared::Begin(this);
}

void Panel::componentComplete()
{
    QQuickItem::componentComplete();
    FollowOnlyChild();
    Declared::Complete(this);
}

void Panel::FollowOnlyChild()
{
    const auto items = childItems();
    if (items.size() != 1)
        return;
    auto* child = items.first();
    const auto follow = [&](auto get, auto set, auto signal) {
        if ((this->*get)() != 0) // the scene has given it one
            return;
        const auto copy = [this, child, get, set] { (this->*set)((child->*get)()); };
        connect(child, signal, this, copy);
        copy();
    };
    follow(&Panel::implicitWidth, &Panel::setImplicitWidth, &Panel::implicitWidthChanged);
    follow(&Panel::implicitHeight, &Panel::setImplicitHeight, &Panel::implicitHeightChanged);
}

void Panel::ActiveChanged()
{
    setVisible(IsActive());
    emit activeChanged();
}

void Panel::ActiveInHierarchyChanged()
{
    emit activeInHierarchyChanged();
}

void Panel::Release()
{
    if (beingDeleted)
        return;
    // A panel inside a destroyed one goes with that one's items, so that no binding sees it vanish first.
    if (const auto* around = Around(this); around && around->IsDestroyed())
        return;
    setVisible(false);
    Clock::Release([self = QPointer<Panel>(this)] { delete self.data(); });
}

} // namespace Engine
