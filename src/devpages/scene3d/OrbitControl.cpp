/*
 * Orbits a camera around the point where its own transform stands: dragging turns the transform,
 * while pinch and wheel scale the camera's local offset from it.
 */
#include "devpages/scene3d/OrbitControl.h"

#include "engine/scene3d/Input.h"

namespace Tillora {
namespace {

using namespace Engine;

constexpr float DegreesPerPixel = 0.4F;
constexpr float LongestTap = 10;

} // namespace

void OrbitControl::Frame(const Bounds& bounds) const
{
    const QSizeF screen = camera->ScreenSize();
    const float narrowing = static_cast<float>(std::min(screen.width() / screen.height(), 1.0));
    // With a 60-degree field of view on a 500 by 1000 screen this is 0.577 * 0.5 = 0.289, so an
    // extents length of 1 puts the camera about 3.46 units back.
    const float halfView = std::tan(qDegreesToRadians(camera->FieldOfView()) / 2) * narrowing;
    GetTransform()->SetPosition(bounds.center);
    camera->GetTransform()->SetLocalPosition(-Axis::Forward * bounds.extents.length() / halfView);
}

void OrbitControl::Zoom(float factor) const
{
    camera->GetTransform()->SetLocalPosition(camera->GetTransform()->LocalPosition() / std::clamp(factor, 0.5F, 2.0F));
}

void OrbitControl::OnUpdate()
{
    Zoom(std::pow(1.15F, Input::Scroll()));
    if (const auto fingers = Input::PressedTouches(); fingers.size() == 2) {
        const QVector2D gap = fingers[1].position - fingers[0].position;
        // Adding 1 to both lengths avoids a division by zero; a gap growing from 99 to 199 gives
        // 200 / 100 = 2.
        Zoom((gap.length() + 1) / ((gap - fingers[1].delta + fingers[0].delta).length() + 1));
        // Stays above LongestTap until the next Began, so the end of a pinch is not taken for a
        // tap.
        travelled = INFINITY;
    } else if (const auto pointer = Input::Pointer()) {
        travelled = pointer->phase == Touch::Phase::Began ? 0 : travelled + pointer->delta.length();
        GetTransform()->RotateAboutWorldAxis(Axis::Up, pointer->delta.x() * DegreesPerPixel);
        GetTransform()->Rotate(Euler(-pointer->delta.y() * DegreesPerPixel, 0, 0));
        if (pointer->phase == Touch::Phase::Ended && travelled <= LongestTap)
            OnTapped.Raise(camera->ScreenPointToRay(pointer->position));
    }
}

} // namespace Tillora
