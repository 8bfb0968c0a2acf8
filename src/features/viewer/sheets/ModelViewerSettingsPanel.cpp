/*
 * Translates between the sheet's sliders and the speeds that the viewer keeps. Rotation and zoom
 * pass through unchanged, while pan is mapped to steps from 1 to 100. Once the viewer is gone,
 * reads fall back to the lowest value and writes do nothing.
 */
#include "features/viewer/sheets/ModelViewerSettingsPanel.h"

#include <algorithm>
#include <cmath>

namespace Tillora {
namespace {

constexpr float SlowestPan = 1e-5F;
constexpr float PanSpan = 1e-3F - SlowestPan;
// A hundred positions have 99 gaps, each worth 0.00001.
constexpr float PanSteps = 99;

} // namespace

void ModelViewerSettingsPanel::Bind(Engine::Component* viewer, CameraSpeeds* viewerSpeeds)
{
    // Both point to the same viewer: `owner` tells whether it still exists, and `speeds` gives
    // access to its values.
    owner = viewer;
    speeds = viewerSpeeds;
    emit changed();
}

float ModelViewerSettingsPanel::RotationSpeedSlider() const
{
    const auto* viewer = Speeds();
    return viewer ? viewer->rotationSpeed : 0;
}

void ModelViewerSettingsPanel::SetRotationSpeedSlider(float value)
{
    Write(&CameraSpeeds::rotationSpeed, value);
}

float ModelViewerSettingsPanel::ZoomSpeedSlider() const
{
    const auto* viewer = Speeds();
    return viewer ? viewer->zoomSpeed : 0;
}

void ModelViewerSettingsPanel::SetZoomSpeedSlider(float value)
{
    Write(&CameraSpeeds::zoomSpeed, value);
}

float ModelViewerSettingsPanel::PanSpeedSlider() const
{
    const auto* viewer = Speeds();
    const float share = viewer ? (viewer->panSpeed - SlowestPan) / PanSpan : 0;
    // Rounding hides float errors, so 0.0005 reads as exactly 50. Speeds outside the range show as
    // 1 or 100.
    return std::nearbyint(std::clamp(share, 0.0F, 1.0F) * PanSteps + 1);
}

void ModelViewerSettingsPanel::SetPanSpeedSlider(float value)
{
    Write(&CameraSpeeds::panSpeed, std::clamp((value - 1) / PanSteps, 0.0F, 1.0F) * PanSpan + SlowestPan);
}

void ModelViewerSettingsPanel::Write(float CameraSpeeds::* speed, float value)
{
    if (auto* viewer = Speeds())
        Set(viewer->*speed, value);
}

} // namespace Tillora
