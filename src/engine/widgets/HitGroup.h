#pragma once

#include <QQuickItem>

namespace Engine {

/// While `blocksRaycasts` is off, the items in the group get no presses: those go to the scroll areas around it.
/// Unlike `enabled`, it changes no look and breaks off no drag.
class HitGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts)

public:
    explicit HitGroup(QQuickItem* parent = nullptr);

    bool BlocksRaycasts() const { return blocks; }
    void SetBlocksRaycasts(bool value);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQuickItem* cover;
    bool blocks = true;
};

} // namespace Engine
