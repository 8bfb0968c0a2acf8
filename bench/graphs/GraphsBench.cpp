#include "Figures.h"
#include "features/sensors/graphs/SensorDetailPanel.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace Tillora {
namespace {

constexpr auto Scene = "import Tillora.Sensors; SensorDetailView { active: true }";
constexpr int Rounds = 5;
constexpr int FramesPerRound = 40;

/// One a minute. The wave is the same whatever their number, so the two graphs have as much line to draw.
TimeSeries Readings(int count)
{
    std::vector<TimeSeriesDataPoint> points;
    for (int index = 0; index < count; ++index)
        points.push_back({QString::number(1'700'000'000 + 60 * index), 20 + 5 * std::sin(60.0 * index / count)});
    return {.DataPoints = std::move(points)};
}

void Draw(SensorDetailPanel& panel, const TimeSeries& series)
{
    panel.PopulateGraph({SensorDetailPanel::ToGraphData({}, series, 0)});
}

/// From a step of the pan until its frame is drawn, with half of the series in view.
double PanningTime(QQuickWindow& window, SensorDetailPanel& panel, const TimeSeries& series)
{
    Draw(panel, series);
    panel.pinchZoom->Zoom(0.5);
    QImage previous = window.grabWindow();
    return Bench::Median(FramesPerRound, [&] {
        QImage frame;
        const double time = Bench::Milliseconds([&] {
            panel.pinchZoom->Pan(panel.graphChart->ViewSize() / 50);
            Clock::Step();
            frame = window.grabWindow();
        });
        if (frame == std::exchange(previous, frame))
            qFatal("the graph did not move");
        return time;
    });
}

void Run()
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQuickWindow window;
    window.resize(412, 892);
    window.show();
    while (!window.isExposed())
        QCoreApplication::processEvents();

    QQmlComponent file(&engine);
    file.setData(Scene, QUrl("qrc:/bench.qml"));
    auto* scene = qobject_cast<Panel*>(file.create());
    if (!scene)
        qFatal("%s", qPrintable(file.errorString()));
    scene->setParentItem(window.contentItem());
    scene->SetParent(Node::Root());
    auto& panel = *scene->GetComponentInChildren<SensorDetailPanel>();

    const TimeSeries few = Readings(200);
    const TimeSeries many = Readings(100'000);
    // In turns, so that a busy spell of the machine hits both alike.
    const double ratio =
        Bench::Median(Rounds, [&] { return PanningTime(window, panel, many) / PanningTime(window, panel, few); });
    Bench::Report("graphs.frame_200_ms", PanningTime(window, panel, few));
    Bench::Report("graphs.reduce_100k_ms", Bench::Milliseconds([&] { Draw(panel, many); }));
    Bench::Report("graphs.frame_100k_vs_200", ratio);
    Engine::Shutdown();
}

} // namespace
} // namespace Tillora

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    Tillora::Run();
}
