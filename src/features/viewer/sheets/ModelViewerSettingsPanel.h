#pragma once

#include "features/viewer/sheets/ModelViewerSlidingPanel.h"

namespace Tillora {

class ModelViewerController;

/// The sheet with the camera's three speeds.
class ModelViewerSettingsPanel : public ModelViewerSlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float rotationSpeedSlider READ RotationSpeedSlider WRITE SetRotationSpeedSlider NOTIFY changed)
    Q_PROPERTY(float zoomSpeedSlider READ ZoomSpeedSlider WRITE SetZoomSpeedSlider NOTIFY changed)
    Q_PROPERTY(float panSpeedSlider READ PanSpeedSlider WRITE SetPanSpeedSlider NOTIFY changed)

public:
    void Initialize(ModelViewerController* viewer);

    float RotationSpeedSlider() const;
    void SetRotationSpeedSlider(float value);
    float ZoomSpeedSlider() const;
    void SetZoomSpeedSlider(float value);
    /// In whole steps from 1 to 100.
    float PanSpeedSlider() const;
    void SetPanSpeedSlider(float value);

private:
    void Write(float ModelViewerController::* speed, float value);

    Ref<ModelViewerController> controller;
};

} // namespace Tillora
