#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Keeps an item inside the screen's safe area, less fixed insets in device pixels. Its parent stands for the screen.
class UISafezoneFormatter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)
    Q_PROPERTY(qreal topOffset MEMBER UITopOffset NOTIFY changed)
    Q_PROPERTY(qreal bottomOffset MEMBER UIBottomOffset NOTIFY changed)
    Q_PROPERTY(qreal leftOffset MEMBER UILeftOffset NOTIFY changed)
    Q_PROPERTY(qreal rightOffset MEMBER UIRightOffset NOTIFY changed)

public:
    void ApplySafeArea();

    Ref<QQuickItem> rectTransform;
    qreal UITopOffset = 200;
    qreal UIBottomOffset = 150;
    qreal UILeftOffset = 50;
    qreal UIRightOffset = 50;

protected:
    void OnStart() override;
};

} // namespace Tillora
