/*
 * Bends a line from the camera to the target each frame and scrolls its repeating texture; the
 * dash component paints such a texture once, on waking.
 */
#include "features/ar/guides/ARGuideLineController.h"

namespace Tillora {

void ARGuideLineController::OnUpdate()
{
    lineRenderer->SetEnabled(HasBothEnds());
    if (!HasBothEnds())
        return;
    // Points takes segments and returns one point more, so 25 line points ask for 24 segments.
    lineRenderer->SetPoints(CurveTo(targetTransform->Position()).Points(linePoints - 1));

    // The texture repeats, so whole turns are dropped before they cost precision.
    auto& lineMaterial = lineRenderer->OwnMaterial();
    const float offset = lineMaterial.MainTextureOffset().x() - Clock::DeltaTime() * animationSpeed;
    lineMaterial.SetMainTextureOffset({std::fmod(offset, 1.0F), 0});
}

void DashedLine::OnWake()
{
    constexpr int Texels = 16;
    QImage dash(Texels, 1, QImage::Format_ARGB32_Premultiplied);
    // The bound is 9.6, so texels 0 to 9 are coloured and 10 to 15 stay clear.
    for (int x = 0; x < Texels; ++x)
        dash.setPixelColor(x, 0, x < Texels * 0.6 ? color : QColor(Qt::transparent));

    auto* line = GetNode()->GetOrAddComponent<Engine::LineRenderer>();
    line->SetWidth(width);
    line->OwnMaterial().SetMainTexture(dash);
    line->OwnMaterial().Set("_BaseMap_ST", QVector4D(dashes, 1, 0, 0));
}

} // namespace Tillora
