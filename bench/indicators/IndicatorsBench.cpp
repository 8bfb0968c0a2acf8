// A frame of the off-screen indicators, for 20 markers and for 200.

#include "Figures.h"
#include "features/ar/indicators/OffScreenIndicatorManager.h"

#include <QCoreApplication>

#include <random>

using namespace Tillora;
using Engine::Transform;

namespace {

constexpr int Frames = 200;

// Builds a scene of its own, plays 200 frames nine times and divides the median by 200: a run of
// 50 ms is 0.25 ms a frame.
double FrameMilliseconds(int markers)
{
    auto* scene = Node::Root()->CreateChild<Transform>("Scene");
    auto* manager = scene->AddComponent<OffScreenIndicatorManager>();
    manager->mainCamera = scene->AddComponent<Engine::Camera>();

    // In a ring around the view, so that every one is off screen.
    std::mt19937 random(1);
    // The seed is fixed, so the 20 markers stand where the first 20 of the 200 do.
    std::uniform_real_distribution<float> angle(0, 360);
    for (int index = 0; index < markers; ++index) {
        auto* marker = scene->CreateChild<Transform>("Marker");
        marker->SetPosition(QVector3D(QVector2D(DirectionAt(angle(random))) * 10, index % 2 ? 1 : -1));
        manager->AddTrackedObject(marker);
    }

    const auto play = [] {
        for (int frame = 0; frame < Frames; ++frame)
            Clock::Step();
    };
    const double time = Bench::Median(9, [&] { return Bench::Milliseconds(play); }) / Frames;
    // Gone before the next call, so that these markers add nothing to its frames.
    scene->Destroy();
    Clock::Step();
    return time;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const double few = FrameMilliseconds(20);
    const double many = FrameMilliseconds(200);
    Bench::Report("indicators.20_ms", few);
    Bench::Report("indicators.200_ms", many);
    // With ten times the markers, a ratio near 10 means that the cost grows with their number,
    // near 1 that it hardly does.
    Bench::Report("indicators.200_vs_20", many / few);
    Engine::Shutdown();
}
