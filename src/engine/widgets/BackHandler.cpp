#include "engine/widgets/BackHandler.h"

namespace Engine {

bool BackHandler::Dispatch(QQuickItem* root)
{
    if (!root->isVisible() || !root->isEnabled())
        return false;
    if (auto* handler = qobject_cast<BackHandler*>(root)) {
        emit handler->back();
        return true;
    }

    // What lies inside a layer is asked before the layer's own handler, wherever that is declared.
    auto items = root->childItems();
    std::ranges::stable_sort(
        items, {}, [](QQuickItem* item) { return std::pair(qobject_cast<BackHandler*>(item) == nullptr, item->z()); });
    return std::any_of(items.rbegin(), items.rend(), Dispatch);
}

} // namespace Engine
