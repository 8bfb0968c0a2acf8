#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/drawing/TextLabel.h"
#include "engine/scene3d/view/Camera.h"

namespace Tillora {

/// Turns a marker about the vertical towards the AR camera.
class ARBillboard : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool smoothRotation MEMBER smoothRotation)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(bool invertDirection MEMBER invertDirection)

public:
    void SnapToCamera() { Turn(1); }

    bool smoothRotation = true;
    float rotationSpeed = 5;
    /// Shows the camera its back, which is the side that quads and labels are seen from.
    bool invertDirection = true;

protected:
    void OnStart() override;
    void OnUpdate() override { Turn(smoothRotation ? rotationSpeed * Clock::DeltaTime() : 1); }

private:
    void Turn(float share);

    Ref<Engine::Camera> arCamera;
};

/// Keeps a marker's label upright and parallel to the view.
class BillboardLabel : public Engine::Component3D {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextLabel* label MEMBER label)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)

public:
    void SetText(const QString& text);
    QString GetText() const { return label ? label->Text() : QString(); }

    Ref<Engine::TextLabel> label;
    float rotationSpeed = 5;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Engine::Camera> _arCamera;
};

} // namespace Tillora
