#include "features/viewer/sheets/ModelViewerSettingsPanel.h"

#include "features/viewer/model/ModelViewerController.h"

#include <cmath>

namespace Tillora {
namespace {

constexpr float SlowestPan = 1e-5F;
constexpr float PanSpan = 1e-3F - SlowestPan;
constexpr float PanSteps = 99;

} // namespace

void ModelViewerSettingsPanel::Initialize(ModelViewerController* viewer)
{
    controller = viewer;
    emit changed();
}

float ModelViewerSettingsPanel::RotationSpeedSlider() const
{
    return controller ? controller->rotationSpeed : 0;
}

void ModelViewerSettingsPanel::SetRotationSpeedSlider(float value)
{
    Write(&ModelViewerController::rotationSpeed, value);
}

float ModelViewerSettingsPanel::ZoomSpeedSlider() const
{
    return controller ? controller->zoomSpeed : 0;
}

void ModelViewerSettingsPanel::SetZoomSpeedSlider(float value)
{
    Write(&ModelViewerController::zoomSpeed, value);
}

float ModelViewerSettingsPanel::PanSpeedSlider() const
{
    const float share = controller ? (controller->panSpeed - SlowestPan) / PanSpan : 0;
    return std::nearbyint(std::clamp(share, 0.0F, 1.0F) * PanSteps + 1);
}

void ModelViewerSettingsPanel::SetPanSpeedSlider(float value)
{
    Write(&ModelViewerController::panSpeed, std::clamp((value - 1) / PanSteps, 0.0F, 1.0F) * PanSpan + SlowestPan);
}

void ModelViewerSettingsPanel::Write(float ModelViewerController::* speed, float value)
{
    if (controller)
        Set(controller.Get()->*speed, value);
}

} // namespace Tillora
