#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Engine {

/// Declared in a layer that covers what lies behind it, such as a drawer, a sheet or a dialog: while the keyboard
/// focus is inside its parent, Tab and Shift+Tab go round the parent's controls and never reach those behind it.
class TabFence : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TabFence(QQuickItem* parent = nullptr);

    /// The next control within the fence from `from`, going round; null when there is none.
    QQuickItem* Next(QQuickItem* from, bool forward) const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether this is the innermost fence around `item`.
    bool Guards(const QQuickItem* item) const;

    QPointer<QQuickWindow> watchedWindow;
};

} // namespace Engine
