#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/view/Camera.h"

namespace Tillora {

/// Scales a guide frame to the size at which a printed A4 sheet shows from the distance that suits scanning.
class TrackingGuideController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Camera* arCamera MEMBER arCamera)
    Q_PROPERTY(QQuickItem* guideRectTransform MEMBER guideRectTransform)
    Q_PROPERTY(float distanceToWidthRatio MEMBER distanceToWidthRatio)
    Q_PROPERTY(float paddingMultiplier MEMBER paddingMultiplier)

public:
    Q_INVOKABLE void UpdateGuideSize() const;

    Ref<Engine::Camera> arCamera;
    Ref<QQuickItem> guideRectTransform;
    float distanceToWidthRatio = 4;
    float paddingMultiplier = 1.3f;
};

} // namespace Tillora
