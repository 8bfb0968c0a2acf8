#pragma once

#include "engine/runtime/Vocabulary.h"
#include "toolkit/animation/UIAnimationSequencer.h"

#include <QColor>

namespace Tillora {

/// Shrinks the source by as much as the target has grown beyond `targetMinSize`.
class UISizeLinker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetRectTransform MEMBER targetRectTransform)
    Q_PROPERTY(QQuickItem* sourceRectTransform MEMBER sourceRectTransform)
    Q_PROPERTY(int targetMinSize MEMBER targetMinSize)

public:
    Ref<QQuickItem> targetRectTransform;
    Ref<QQuickItem> sourceRectTransform;
    int targetMinSize = 115;

protected:
    void OnWake() override;
    void OnEnable() override { Follow(); }

private:
    void Follow();

    qreal originalSourceHeight = 0;
};

/// Opens a web address in the system's browser.
class OpenURLOnClick : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER url)

public:
    Q_INVOKABLE void OpenURL(const QString& address) const;
    /// For the button beside it.
    Q_INVOKABLE void Click() const { OpenURL(url); }

    QString url = "https://www.example.org/";
};

/// Pulses a panel's two shadows while it is enabled.
class PanelShadowContainer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::UIAnimationSequencer* leftShadow MEMBER leftShadow)
    Q_PROPERTY(Tillora::UIAnimationSequencer* rightShadow MEMBER rightShadow)

public:
    Ref<UIAnimationSequencer> leftShadow;
    Ref<UIAnimationSequencer> rightShadow;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives a toggle one look when it is on and another when it is off: bind the toggle's `trackColor` to `theme`.
class ToggleClick : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor themeWhenOn MEMBER OnToggleManager NOTIFY changed)
    Q_PROPERTY(QColor themeWhenOff MEMBER OffToggleManager NOTIFY changed)
    Q_PROPERTY(QColor theme READ Theme NOTIFY changed)

public:
    Q_INVOKABLE void OnToggleValueChanged(bool isOn) { Set(on, isOn); }
    QColor Theme() const { return on ? OnToggleManager : OffToggleManager; }

    QColor OnToggleManager;
    QColor OffToggleManager;

private:
    bool on = false;
};

} // namespace Tillora
