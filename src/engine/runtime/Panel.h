#pragma once

#include "engine/runtime/Node.h"

#include <QQuickItem>

namespace Engine {

/// A node that is also an item on the screen, visible while it is active: set `active`, never `visible`.
/// With a single child item it takes that child's implicit size, so it can stand in a layout.
class Panel : public QQuickItem, public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(bool activeInHierarchy READ IsActiveInHierarchy NOTIFY activeInHierarchyChanged)

public:
    explicit Panel(QQuickItem* parent = nullptr);
    ~Panel() override;

    /// The nearest panel that contains `object`, not counting the object itself.
    static Panel* Around(const QObject* object);

signals:
    void activeChanged();
    void activeInHierarchyChanged();

protected:
    /// For the destructor of a kind of panel whose components use more of it than `Panel`.
    void DestroyBeforeDeletion();

    void classBegin() override;
    void componentComplete() override;
    void ActiveChanged() override;
    void ActiveInHierarchyChanged() override;
    void Release() override;

private:
    void FollowOnlyChild();

    bool beingDeleted = false;
};

} // namespace Engine
