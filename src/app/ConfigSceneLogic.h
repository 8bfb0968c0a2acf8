#pragma once

#include "core/SceneName.h"
#include "toolkit/animation/Animators.h"

namespace Tillora {

/// Starts the app: initialises the settings, plays the logo and opens the next scenes.
class ConfigSceneLogic : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> leafAnimatorList READ LeafAnimatorList)
    Q_PROPERTY(Tillora::AlphaAnimator* alphaAnimator MEMBER alphaAnimator)
    Q_PROPERTY(Tillora::ScaleAnimator* scaleAnimator MEMBER scaleAnimator)
    Q_PROPERTY(Engine::Panel* logoAnimationPanel MEMBER LogoAnimationPanel)
    Q_PROPERTY(bool backgroundImage MEMBER BackgroundImage NOTIFY changed)
    Q_PROPERTY(bool isWorkerViewMode MEMBER isWorkerViewMode)

public:
    /// What opens after the logo: the login, or the developer pages.
    static inline SceneName firstScene = SceneName::LoginScene;

    void HideBackground() { Set(BackgroundImage, false); }
    void ShowBackground() { Set(BackgroundImage, true); }

protected:
    void OnWake() override { Clock::SetTargetFrameRate(60); }
    void OnStart() override;

private:
    QQmlListProperty<QQuickItem> LeafAnimatorList() { return {this, &leafAnimatorList}; }
    Routine PlayLogo();

    QList<QQuickItem*> leafAnimatorList;
    Ref<AlphaAnimator> alphaAnimator;
    Ref<ScaleAnimator> scaleAnimator;
    Ref<Panel> LogoAnimationPanel;
    bool BackgroundImage = true;
    bool isWorkerViewMode = false;
};

} // namespace Tillora
