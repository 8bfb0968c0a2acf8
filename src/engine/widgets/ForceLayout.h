#pragma once

class QQuickItem;

namespace Engine {

/// Lays out `item` and all below it now, where Qt would wait for the next frame.
void ForceLayout(QQuickItem* item);

} // namespace Engine
