#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/scene3d/Layers.h"

namespace Engine {
class Camera;
struct Touch;
} // namespace Engine

namespace Tillora {

class InspectionMarkerInteractable;

/// Turns a finger coming down on the AR view into a tap on a marker, or on empty space. Parts of the scene on the UI
/// layers swallow a touch, as the controls above the view do.
class InspectionInputHandler : public Engine::Object {
public:
    InspectionInputHandler(Engine::Camera* camera, Engine::LayerMask markerLayerMask, Engine::LayerMask uiLayerMask);
    ~InspectionInputHandler();
    Q_DISABLE_COPY_MOVE(InspectionInputHandler)

    void Enable() { ResumeInput(); }
    void Disable() { PauseInput(); }
    void PauseInput();
    /// Touches count once, however often this is called.
    void ResumeInput();

    Event<InspectionMarkerInteractable*> OnMarkerTapped;
    Event<> OnEmptyTapped;

private:
    void OnFingerDown(const Engine::Touch& touch);
    bool IsOverUI(const QVector2D& screenPoint) const;

    Ref<Engine::Camera> _arCamera;
    Engine::LayerMask _markerLayerMask;
    Engine::LayerMask _uiLayerMask;
    Engine::Subscription fingerDown;
};

} // namespace Tillora
