#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Flips like a card between the scan button and the return button; they swap while it is edge-on.
class ButtonFlipper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Panel* returnButtonContainer MEMBER returnButtonContainer)
    Q_PROPERTY(Engine::Panel* scanImageContainer MEMBER scanImageContainer)
    Q_PROPERTY(QQuickItem* flipContainer MEMBER flipContainer)
    Q_PROPERTY(double flipDuration MEMBER flipDuration)

public:
    /// Ignored while a flip runs.
    Q_INVOKABLE void Flip(bool showScanButton);
    void ForceShowScanButton();
    bool IsFlipping() const { return isFlipping; }
    bool IsShowingScanButton() const { return isShowingScanButton; }

    Ref<Panel> returnButtonContainer;
    Ref<Panel> scanImageContainer;
    Ref<QQuickItem> flipContainer;
    double flipDuration = 0.5; ///< of each half

protected:
    void OnWake() override { isShowingScanButton = scanImageContainer->IsActive(); }

private:
    void StartFlip(bool showScanButton);

    bool isShowingScanButton = false;
    bool isFlipping = false;
};

} // namespace Tillora
