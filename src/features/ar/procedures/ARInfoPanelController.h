#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/TextLabel.h"
#include "engine/scene3d/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Tillora {

/// The panel that floats above a tapped object.
class ARInfoPanelController : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextLabel* contentText MEMBER contentText)

public:
    void SetContent(const QString& text);
    void AnimateExpansion(bool expanded);

    Ref<Engine::TextLabel> contentText;

protected:
    void OnWake() override;

private:
    /// The plate grows with its text, and all of it takes taps.
    void FitCollider();

    Ref<Engine::BoxCollider> addedCollider;
    QVector3D _initialScale{1, 1, 1};
    Engine::Tween _scaleTween;
};

} // namespace Tillora
