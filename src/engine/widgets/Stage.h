#pragma once

#include "engine/runtime/Ref.h"

#include <QQuickItem>

namespace Engine {

/// The window's root item, which holds the scenes. It hands Escape and Back to the topmost `BackHandler`.
class StageItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// What a scene may know of the window around it.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// An item above the overlay scene, for sheets to be drawn in. Null without a window.
    Q_PROPERTY(QQuickItem* sheetLayer MEMBER sheetLayer NOTIFY changed)
    /// An item above everything in the window, the browser of the sign-in included, for toasts. Null without one.
    Q_PROPERTY(QQuickItem* toastLayer MEMBER toastLayer NOTIFY changed)

signals:
    void changed();

private:
    Ref<QQuickItem> sheetLayer;
    Ref<QQuickItem> toastLayer;
};

} // namespace Engine
