/*
 * Declares small components that a QML page combines with a sticky scroll view. Two of them are
 * given the view as a property, whereas SelectableStickyElement looks for it among its parents.
 */
#pragma once

#include "toolkit/scrolling/StickyScrollView.h"

#include <QColor>

namespace Tillora {

// Without a view, a click does nothing.
class SnapToElementButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::StickyScrollView* stickyScrollView MEMBER _stickyScrollView)

public:
    Q_INVOKABLE void Click() const;

private:
    Ref<StickyScrollView> _stickyScrollView;
};

/// Attaches one child at the end of the first frame.
class SelectStaticElementOnAwake : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::StickyScrollView* stickyScrollView MEMBER _stickyScrollView)
    Q_PROPERTY(int stickyElement MEMBER _stickyElement)

protected:
    void OnWake() override { StartRoutine(Attach()); }

private:
    Routine Attach();

    // Has to be set before the first frame ends, because Attach uses it then.
    Ref<StickyScrollView> _stickyScrollView;
    int _stickyElement = 0;
};

/// Declared in a row that is a panel: a click pins the row, or lets it go.
class SelectableStickyElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedSprite MEMBER _selectedSprite NOTIFY changed)
    Q_PROPERTY(QString unselectedSprite MEMBER _unselectedSprite NOTIFY changed)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY changed)
    Q_PROPERTY(QColor unselectedColor MEMBER _unselectedColor NOTIFY changed)
    Q_PROPERTY(QString sprite READ Sprite NOTIFY changed)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)

public:
    Q_INVOKABLE void Click();
    // Like Color, follows _isAttached, so a row's sprite and color switch together.
    QString Sprite() const { return _isAttached ? _selectedSprite : _unselectedSprite; }
    QColor Color() const { return _isAttached ? _selectedColor : _unselectedColor; }

private:
    QString _selectedSprite;
    QString _unselectedSprite;
    QColor _selectedColor = Qt::white;
    QColor _unselectedColor = Qt::white;
    // Written only by the callbacks that Click hands to the view, so the row shows what the view
    // reported and not what was asked for.
    bool _isAttached = false;
};

} // namespace Tillora
