#include "engine/widgets/ForceLayout.h"

#include <QQuickItem>

namespace Engine {

void ForceLayout(QQuickItem* item)
{
    // Widths are handed down and heights come back up, so a container is asked before and after its children.
    item->ensurePolished();
    const auto items = item->childItems();
    if (items.isEmpty())
        return;
    for (const auto& child : QList<QPointer<QQuickItem>>(items.begin(), items.end())) {
        if (child)
            ForceLayout(child);
    }
    item->ensurePolished();
}

} // namespace Engine
