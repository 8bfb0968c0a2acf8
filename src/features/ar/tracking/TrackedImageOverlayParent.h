#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/TextLabel.h"

namespace Tillora {

/// A label on or below a recognised picture's node that tells its name and pose.
class TrackedImageOverlayParent : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextLabel* nameText MEMBER nameText)
    Q_PROPERTY(Engine::TextLabel* poseText MEMBER poseText)

public:
    /// Fills in the label on `node` or below it, if there is one.
    static void ShowOn(const Node& node, const QString& imageName, const Engine::Transform& imageTransform);

    void AssignTexts(const QString& imageName, const Engine::Transform& imageTransform);

    Ref<Engine::TextLabel> nameText;
    Ref<Engine::TextLabel> poseText;
};

} // namespace Tillora
