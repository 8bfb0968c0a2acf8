// bench_viewer: the model viewer, from loading a building with its BIM tree, to orbiting, hiding and selecting.

#include "Figures.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "model/Building.h"
#include "support/HttpServer.h"
#include "support/VirtualDisplay.h"
#include "viewer/BimTree.h"
#include "viewer/ViewerWindow.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace Bench {
namespace {

// Numbers of elements. Few and Many are for comparing loads, Usual for the actions.
constexpr int Few = 5'000;
constexpr int Many = 50'000;
constexpr int Usual = 20'000;
constexpr int LoadRounds = 3;
constexpr int ActionRounds = 5;

/// Generated buildings, each with its BIM tree, and served as the backend's storage would.
class Buildings {
public:
    // Generates every building and tree up front, so that none of this work falls into a measured
    // load. Only the sizes given here can be loaded later: for another one, bimTrees.at() throws.
    explicit Buildings(std::initializer_list<int> sizes)
    {
        engine.addImportPath("qrc:/qt/qml");
        for (const int elements : sizes) {
            server.On(Path(elements), {GenerateBuilding(elements)});
            bimTrees.emplace(elements, GenerateBimTree(elements));
        }
    }

    /// In a viewer of its own, which goes afterwards.
    double LoadTime(int elements)
    {
        ViewerWindow viewer(engine, server.Url(Path(elements)));
        return viewer.LoadTime(bimTrees.at(elements), MappedNodes(elements));
    }

    // Reports the time under the size in whole thousands, so 20'000 elements come out as
    // viewer.load_20k_ms. The viewer uses this object's QML engine and must go before it.
    std::unique_ptr<ViewerWindow> Load(int elements)
    {
        auto viewer = std::make_unique<ViewerWindow>(engine, server.Url(Path(elements)));
        Report(fmt::format("viewer.load_{}k_ms", elements / 1000),
               viewer->LoadTime(bimTrees.at(elements), MappedNodes(elements)));
        return viewer;
    }

private:
    static QString Path(int elements) { return QStringLiteral("/building-%1.glb").arg(elements); }
    // The storeys count besides the elements. The project, site and building do not;
    // GenerateBimTree gives them no global id.
    static int MappedNodes(int elements) { return elements + StoreyCount(elements); }

    QQmlEngine engine;
    Testing::HttpServer server;
    std::map<int, Tillora::IfcBuildingResponse> bimTrees;
};

/// The figures of each round, ratios included; each comes out as its median over the rounds.
class Rounds {
public:
    void Add(const std::string& figure, double value) { values[figure].push_back(value); }
    // Throws for a figure that was never added, so a mistyped name ends the run instead of
    // reporting a number.
    double Of(const std::string& figure) const { return Median(values.at(figure)); }

private:
    std::map<std::string, std::vector<double>> values;
};

void MeasureLoads(Buildings& buildings)
{
    // In turns, so that a busy spell of the machine hits both alike.
    Rounds rounds;
    for (int round = 0; round < LoadRounds; ++round) {
        const double few = buildings.LoadTime(Few);
        const double many = buildings.LoadTime(Many);
        rounds.Add("few", few);
        rounds.Add("many", many);
        // The ratio is taken within a round, not from the medians. With few at 100, 200 and 100 ms
        // and many at 1000, 1800 and 1100 ms, the ratios are 10, 9 and 11, and their median is 10;
        // the medians themselves would give 11.
        rounds.Add("ratio", many / few);
    }
    Report("viewer.load_5k_ms", rounds.Of("few"));
    Report("viewer.load_50k_ms", rounds.Of("many"));
    Report("viewer.50k_vs_5k", rounds.Of("ratio"));
}

void MeasureActions(Buildings& buildings)
{
    // One viewer serves all the rounds, so whatever state a round leaves behind is there for the
    // next.
    const auto viewer = buildings.Load(Usual);
    Rounds rounds;
    for (int round = 0; round < ActionRounds; ++round) {
        const double frame = viewer->OrbitFrameTime();
        const double hide = viewer->HideOneTime();
        const double select = viewer->SelectProjectTime();
        // Must stand between selecting and deselecting, to time orbiting while the project is
        // selected.
        const double selectedFrame = viewer->OrbitFrameTime();
        const double deselect = viewer->DeselectProjectTime();
        rounds.Add("frame", frame);
        rounds.Add("hide", hide);
        rounds.Add("select", select);
        rounds.Add("selected_frame", selectedFrame);
        rounds.Add("deselect", deselect);
        // Each action is set against the plain orbiting frame of its own round, so a slow spell
        // that lasts the round largely cancels out.
        rounds.Add("hide_ratio", hide / frame);
        rounds.Add("select_ratio", select / frame);
        rounds.Add("selected_frame_ratio", selectedFrame / frame);
        rounds.Add("deselect_ratio", deselect / frame);
    }
    Report("viewer.orbit_frame_ms", rounds.Of("frame"));
    Report("viewer.hide_one_ms", rounds.Of("hide"));
    Report("viewer.select_all_ms", rounds.Of("select"));
    Report("viewer.selected_frame_ms", rounds.Of("selected_frame"));
    Report("viewer.deselect_all_ms", rounds.Of("deselect"));
    Report("viewer.hide_one_vs_frame", rounds.Of("hide_ratio"));
    Report("viewer.select_all_vs_frame", rounds.Of("select_ratio"));
    Report("viewer.selected_frame_vs_frame", rounds.Of("selected_frame_ratio"));
    Report("viewer.deselect_all_vs_frame", rounds.Of("deselect_ratio"));
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    try {
        // Set before any viewer exists, as the loads and frames are timed against the real clock.
        Engine::Clock::RunInRealTime();
        Bench::Buildings buildings{Bench::Few, Bench::Many, Bench::Usual};
        Bench::MeasureLoads(buildings);
        Bench::MeasureActions(buildings);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The viewer cannot be measured: {}\n", error.what());
        return 1;
    }
    // Comes after the try block, whose end has already destroyed the buildings with their QML
    // engine and server.
    Engine::Shutdown();
}
