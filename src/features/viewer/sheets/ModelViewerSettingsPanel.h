#pragma once

#include "features/viewer/sheets/ModelViewerSlidingPanel.h"

#include <concepts>

namespace Tillora {

/// The camera's speeds, which the speed sheet reads and writes. The viewer that moves the camera keeps them.
struct CameraSpeeds {
    float rotationSpeed = 5;
    float zoomSpeed = 40;
    float panSpeed = 0.0005F;
};

/// The sheet with the camera's three speeds.
class ModelViewerSettingsPanel : public ModelViewerSlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float rotationSpeedSlider READ RotationSpeedSlider WRITE SetRotationSpeedSlider NOTIFY changed)
    Q_PROPERTY(float zoomSpeedSlider READ ZoomSpeedSlider WRITE SetZoomSpeedSlider NOTIFY changed)
    Q_PROPERTY(float panSpeedSlider READ PanSpeedSlider WRITE SetPanSpeedSlider NOTIFY changed)

public:
    template<class Viewer>
        requires std::derived_from<Viewer, Engine::Component> && std::derived_from<Viewer, CameraSpeeds>
    void Initialize(Viewer* viewer)
    {
        Bind(viewer, viewer);
    }

    float RotationSpeedSlider() const;
    void SetRotationSpeedSlider(float value);
    float ZoomSpeedSlider() const;
    void SetZoomSpeedSlider(float value);
    /// In whole steps from 1 to 100.
    float PanSpeedSlider() const;
    void SetPanSpeedSlider(float value);

private:
    void Bind(Engine::Component* viewer, CameraSpeeds* viewerSpeeds);
    /// Null once the viewer is gone.
    CameraSpeeds* Speeds() const { return owner ? speeds : nullptr; }
    void Write(float CameraSpeeds::* speed, float value);

    Ref<Engine::Component> owner;
    CameraSpeeds* speeds = nullptr;
};

} // namespace Tillora
