#pragma once

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Sizes an item to the largest of its aspect ratio that fits its parent, also when it is turned by a quarter.
class RotatableParentAspectRatioFitter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)
    Q_PROPERTY(qreal aspectRatio READ AspectRatio WRITE SetAspectRatio)

public:
    /// Width over height, before the turn.
    qreal AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(qreal value);
    void UpdateRect();

    Ref<QQuickItem> rectTransform;

protected:
    void OnWake() override;
    void OnEnable() override { UpdateRect(); }

private:
    qreal aspectRatio = 1;
};

} // namespace Tillora
