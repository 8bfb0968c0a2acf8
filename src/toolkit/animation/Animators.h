#pragma once

#include "toolkit/animation/PropertyAnimator.h"

#include <QColor>
#include <QVector3D>

// Positions are offsets from where the layout puts the item, with Y pointing up (see `Engine::ItemPose`).
namespace Tillora {

class AlphaAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startAlpha MEMBER startAlpha)
    Q_PROPERTY(double endAlpha MEMBER endAlpha)

public:
    double startAlpha = 0;
    double endAlpha = 1;

protected:
    Track TrackOn(QQuickItem* item) const override { return {item, "opacity", startAlpha, endAlpha}; }
};

/// Moves the item's implicit height, which layouts take as its preferred one.
class HeightAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startHeight MEMBER startHeight)
    Q_PROPERTY(double endHeight MEMBER endHeight)

public:
    double startHeight = 100;
    double endHeight = 500;

protected:
    Track TrackOn(QQuickItem* item) const override { return {item, "implicitHeight", startHeight, endHeight}; }
};

class PositionAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF startPosition MEMBER startPosition)
    Q_PROPERTY(QPointF endPosition MEMBER endPosition)

public:
    QPointF startPosition;
    QPointF endPosition;

protected:
    Track TrackOn(QQuickItem* item) const override;
};

/// Moves the item onto another one, wherever that is at the time.
class DynamicPositionAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetElement MEMBER targetElement)
    Q_PROPERTY(QPointF startPosition MEMBER startPosition)

public:
    bool IsEnabled() const override { return PropertyAnimator::IsEnabled() && targetElement; }

    Ref<QQuickItem> targetElement;
    QPointF startPosition{0, 160};

protected:
    Track TrackOn(QQuickItem* item) const override;
};

class RotationAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIRotationAnimator) // Qt Quick has a RotationAnimator of its own
    Q_PROPERTY(QVector3D startRotation MEMBER startRotation)
    Q_PROPERTY(QVector3D endRotation MEMBER endRotation)
    Q_PROPERTY(bool shortestWay MEMBER shortestWay)
    Q_PROPERTY(bool canLoop MEMBER canLoop)
    Q_PROPERTY(bool loopOnEnable MEMBER loopOnEnable)

public:
    Engine::Tween Animate(bool show) override;

    QVector3D startRotation;
    QVector3D endRotation{0, 0, 90};
    bool shortestWay = true;
    bool canLoop = false;
    bool loopOnEnable = false;

protected:
    Track TrackOn(QQuickItem* item) const override;
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }
};

namespace UI {

class ScaleAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIScaleAnimator) // Qt Quick has a ScaleAnimator of its own
    Q_PROPERTY(QVector3D startScale MEMBER startScale)
    Q_PROPERTY(QVector3D endScale MEMBER endScale)

public:
    QVector3D startScale{1, 1, 1};
    QVector3D endScale{1, 1, 1};

protected:
    Track TrackOn(QQuickItem* item) const override;
};

} // namespace UI

/// The scale animator that pulses: slower, larger, and able to loop.
class ScaleAnimator : public Tillora::UI::ScaleAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(PulseAnimator)
    Q_PROPERTY(bool loop MEMBER loop)

public:
    ScaleAnimator();
};

/// Moves the `color` of its target.
class ColorAnimator : public Tillora::PropertyAnimator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor MEMBER startColor)
    Q_PROPERTY(QColor endColor MEMBER endColor)
    Q_PROPERTY(bool loop MEMBER loop)

public:
    ColorAnimator();
    bool IsEnabled() const override { return PropertyAnimator::IsEnabled() && Target()->property("color").isValid(); }

    QColor startColor = Qt::white;
    QColor endColor = Qt::red;

protected:
    Track TrackOn(QQuickItem* item) const override { return {item, "color", startColor, endColor}; }
};

} // namespace Tillora
