#pragma once

#include "engine/scene3d/drawing/LineRenderer.h"
#include "placement/objects/SceneObject.h"

namespace Tillora {

/// Null when there is no object, or it shows nothing.
AssetContent* ContentOf(const SceneObject* object);

/// A wire frame that turns with an object's content, and is a tenth larger.
class ARSelectionCube : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* cubeLinesContainer MEMBER cubeLinesContainer)
    Q_PROPERTY(float lineSize MEMBER lineSize)
    Q_PROPERTY(QColor cubeColor MEMBER cubeColor)

public:
    /// False when it draws that object already, or cannot draw at all.
    bool TrySetARObject(SceneObject* object);
    void ClearArObject();

    /// The parent of twelve line renderers.
    Ref<Transform> cubeLinesContainer;
    float lineSize = 0.1F;
    QColor cubeColor{255, 235, 4};

protected:
    void OnWake() override;
    void OnLateUpdate() override { DrawWireCube(); }

private:
    void DrawWireCube();

    std::vector<Ref<Engine::LineRenderer>> cubeLines;
    Ref<SceneObject> sceneObject;
};

} // namespace Tillora
