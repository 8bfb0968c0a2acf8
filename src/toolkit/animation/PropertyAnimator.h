#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/tween/Tween.h"

namespace Tillora {

/// Shows by tweening to an end value, and hides by tweening back to a start value.
class IUIAnimationComponent {
public:
    virtual Engine::Tween Animate(bool show) = 0;
    virtual void ResetState(bool toStart) = 0;
    /// Whether it takes part in sequences.
    virtual bool IsEnabled() const = 0;

protected:
    ~IUIAnimationComponent() = default;
};

/// What all single animators share. It moves `target`, or else the panel that it is declared in.
class PropertyAnimator : public Engine::Component, public IUIAnimationComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(double duration MEMBER duration)
    /// One of QML's `Easing` types.
    Q_PROPERTY(int easeType MEMBER easeType)
    Q_PROPERTY(bool yoyo MEMBER yoyo)

public:
    Engine::Tween Animate(bool show) override;
    Q_INVOKABLE void ResetState(bool toStart) override;
    bool IsEnabled() const override { return Component::IsEnabled() && Target(); }
    /// `Animate`, for QML.
    Q_INVOKABLE void Play(bool show) { Animate(show); }

    QQuickItem* Target() const;

    Ref<QQuickItem> target;
    double duration = 0.3;
    int easeType = QEasingCurve::InOutCubic;
    bool yoyo = true; ///< a loop runs back and forth rather than from its start

protected:
    struct Track {
        QObject* object;
        const char* property;
        QVariant start;
        QVariant end;
    };

    virtual Track TrackOn(QQuickItem* item) const = 0;
    void OnDestroy() override { tween.Kill(); }
    void Loop() const;

    bool loop = false;
    Engine::Tween tween;
};

} // namespace Tillora
