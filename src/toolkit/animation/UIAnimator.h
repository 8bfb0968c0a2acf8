/*
 * Bundles six animators of one panel behind a single duration and easing. They are created with
 * the object and start disabled, so QML switches on the ones it wants through the grouped
 * properties. Animate and ResetState then pass over the rest.
 */
#pragma once

#include "toolkit/animation/Animators.h"

namespace Tillora {

/// Six optional animations of its panel as one tween, each set as a group: `alphaAnimation { enabled: true }`.
class UIAnimator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(int easeType MEMBER easeType)
    Q_PROPERTY(Tillora::PositionAnimator* positionAnimation MEMBER positionAnimation CONSTANT)
    Q_PROPERTY(Tillora::DynamicPositionAnimator* dynamicPositionAnimation MEMBER dynamicPositionAnimation CONSTANT)
    Q_PROPERTY(Tillora::AlphaAnimator* alphaAnimation MEMBER alphaAnimation CONSTANT)
    Q_PROPERTY(Tillora::HeightAnimator* heightAnimation MEMBER heightAnimation CONSTANT)
    Q_PROPERTY(Tillora::RotationAnimator* rotationAnimation MEMBER rotationAnimation CONSTANT)
    Q_PROPERTY(Tillora::UI::ScaleAnimator* scaleAnimation MEMBER scaleAnimation CONSTANT)

public:
    Engine::Tween Animate(bool show);
    /// `Animate`, for QML.
    Q_INVOKABLE void Play(bool show) { Animate(show); }
    // Animators that Animate would leave out are not reset either.
    Q_INVOKABLE void ResetState(bool toStart);

    // Copied with easeType onto each animator taking part, at every Animate, so a later change
    // counts from the next run.
    double duration = 0.3;
    int easeType = QEasingCurve::InOutCubic;
    // The pointers are const, so QML can change an animator's values but not put another in its
    // place.
    PositionAnimator* const positionAnimation = Add<PositionAnimator>();
    DynamicPositionAnimator* const dynamicPositionAnimation = Add<DynamicPositionAnimator>();
    AlphaAnimator* const alphaAnimation = Add<AlphaAnimator>();
    HeightAnimator* const heightAnimation = Add<HeightAnimator>();
    RotationAnimator* const rotationAnimation = Add<RotationAnimator>();
    UI::ScaleAnimator* const scaleAnimation = Add<UI::ScaleAnimator>();

protected:
    void OnWake() override;

private:
    template<class T>
    T* Add()
    {
        auto* animation = new T;
        // Being the parent makes this object the owner, which deletes the animators with itself,
        // and lets findChildren reach them.
        animation->setParent(this);
        animation->SetEnabled(false);
        return animation;
    }

    QList<PropertyAnimator*> EnabledAnimations() const;
};

} // namespace Tillora
