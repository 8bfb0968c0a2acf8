#pragma once

#include <QQuickItem>

namespace Engine {

/// Declared in a layer that Escape and Back should close. Only the topmost visible, enabled one hears the key.
class BackHandler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// False when nothing below `root` handles it.
    Q_INVOKABLE static bool Dispatch(QQuickItem* root);

signals:
    void back();
};

} // namespace Engine
