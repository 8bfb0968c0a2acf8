/*
 * Measures the model viewer in a window of its own: loading a model with its BIM tree, orbiting,
 * hiding one element and selecting the whole project. Viewer wraps the scene and gives the timed
 * steps, each of which ends in a drawn frame. LoadTime makes a new Viewer for each load, while Run
 * keeps one for the frame and action figures. Actions are reported also as multiples of the
 * orbiting frame.
 */
#include "Figures.h"
#include "features/viewer/bim/IfcModelMapper.h"
#include "features/viewer/model/ModelViewerController.h"
#include "model/Building.h"
#include "records/scene/GlbUrlData.h"
#include "support/HttpServer.h"
#include "support/VirtualDisplay.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace Tillora {
namespace {

constexpr auto Scene = "import Tillora.Viewer; ModelViewer { active: true }";
constexpr int Rounds = 3;
constexpr int Frames = 21;
constexpr int Actions = 11;
constexpr int Few = 5'000;
constexpr int Many = 50'000;
constexpr int Orbited = 20'000;

const QStringList Types{"IfcWall", "IfcSlab", "IfcColumn", "IfcBeam", "IfcWindow", "IfcFurniture"};

// Hands the viewer one model object; Load fills in the asset that tells where its file is, and the
// anchors stay empty.
struct Provider : IModelViewerDataProvider {
    std::shared_ptr<ISceneObjectData> ModelData() const override { return object; }
    const AnchorList& Anchors() const override { return anchors; }
    const AssetList& Assets() const override { return assets; }

    std::shared_ptr<ISceneObjectData> object = std::make_shared<GlbUrlSceneObjectData>("facility", "building");
    AnchorList anchors;
    AssetList assets;
};

/// The BIM tree of the generated building: one element for each of its boxes.
IfcBuildingResponse BimTreeOf(int elements)
{
    IfcBuildingResponse tree;
    for (int index = 0; index < elements; ++index) {
        const QString id = QStringLiteral("Element %1").arg(index);
        // The tree is flat: every element is a root, without storeys above it. The types repeat,
        // so element 7 is an IfcSlab.
        tree.roots.push_back({.id = id, .ifc_global_id = id, .ifc_type = Types[index % Types.size()], .depth = 1});
    }
    return tree;
}

/// A window with the viewer, as the facility's model view has it.
class Viewer {
public:
    Viewer()
    {
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent file(&engine);
        file.setData(Scene, QUrl("qrc:/bench.qml"));
        scene = qobject_cast<Panel*>(file.create());
        if (!scene)
            qFatal("%s", qPrintable(file.errorString()));
        window.resize(412, 892);
        scene->setParentItem(window.contentItem());
        scene->setSize(window.size());
        // The scene joins the node tree before its components are looked up and before the first
        // frame is drawn.
        scene->SetParent(Node::Root());
        window.show();
        controller = scene->GetComponentInChildren<ModelViewerController>();
        tree = controller->HierarchyPanel();
        DrawFrame();
    }

    // Runs before the members are destroyed, so the scene goes while its window and QML engine
    // still exist.
    ~Viewer() { scene->Destroy(); }

    void DrawFrame()
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        // Asks for a frame even when nothing has changed; without it the loop could wait for a
        // swap that does not come.
        window.update();
        loop.exec();
    }

    /// As the app does it: the model, then the BIM tree, which renames the rows. Ends with the tree on screen.
    void Load(const QString& url, const IfcBuildingResponse& bimTree)
    {
        auto provider = std::make_shared<Provider>();
        provider->assets = {std::make_shared<GlbUrlAssetData>("building", url)};
        const auto loading = controller->Initialize(provider);
        // Sleeps until events arrive instead of spinning, while the loading goes on through the
        // event loop.
        while (!loading.IsDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Can only follow the loading, as it needs the loaded model's nodes. Zero matches would
        // mean that the tree and the model do not belong together, and the figures would be
        // worthless.
        if (IfcModelMapper::Map(controller->modelRoot, bimTree) == 0)
            qFatal("no element of the model was mapped");
        tree->RefreshRows();
        DrawFrame();
    }

    double OrbitingFrameTime()
    {
        auto& pivot = *controller->cameraPivot;
        // The angle lives in the lambda and grows from run to run: 4, 8 and so on up to 84 degrees
        // after 21 frames. So each frame has a new view to draw.
        return Bench::Median(Frames, [&, degrees = 0.0F]() mutable {
            return Bench::Milliseconds([&] {
                pivot.SetLocalEulerAngles({30, degrees += 4, 0});
                DrawFrame();
            });
        });
    }

    // Finds only rows that have a view and a position at present; a row under a collapsed parent
    // must be expanded into sight first. A missing row ends the program.
    ModelHierarchyTreeItem& View(const QString& name)
    {
        auto* view = tree->Views()->Find<ModelHierarchyTreeItem>(
            [&](const auto& shown) { return shown.Position() >= 0 && shown.NameLabel() == name; });
        if (!view)
            qFatal("the tree shows no row %s", qPrintable(name));
        return *view;
    }

    /// Median time from `act` to the frame that shows it; `undo` runs unmeasured in between.
    double ActionTime(const std::function<void()>& act, const std::function<void()>& undo)
    {
        // `undo` must restore the state that `act` starts from, or the next run would time
        // something else. Its own frame is drawn before the next timing begins, so that it is not
        // counted there.
        return Bench::Median(Actions, [&] {
            const double time = Bench::Milliseconds([&] {
                act();
                DrawFrame();
            });
            undo();
            DrawFrame();
            return time;
        });
    }

    QQmlEngine engine;
    QQuickWindow window;
    Panel* scene = nullptr;
    ModelViewerController* controller = nullptr;
    ModelHierarchyPanel* tree = nullptr;
};

double LoadTime(Testing::HttpServer& server, int elements)
{
    const QString path = QStringLiteral("/building-%1.glb").arg(elements);
    server.On(path, {Bench::GenerateBuilding(elements)});
    const IfcBuildingResponse bimTree = BimTreeOf(elements);
    Viewer viewer;
    // Opened before the load, so that filling the visible tree is part of the time. The building
    // and its BIM tree are already made by then and are not.
    viewer.tree->Open();
    return Bench::Milliseconds([&] { viewer.Load(server.Url(path), bimTree); });
}

void Run()
{
    Clock::RunInRealTime();
    Testing::HttpServer server;
    // Each round divides a large load by a small one, and the median is taken of these ratios.
    const double loads = Bench::Median(Rounds, [&] { return LoadTime(server, Many) / LoadTime(server, Few); });
    Bench::Report("viewer.load_5k_ms", LoadTime(server, Few));
    Bench::Report("viewer.50k_vs_5k", loads);

    server.On("/building.glb", {Bench::GenerateBuilding(Orbited)});
    Viewer viewer;
    viewer.Load(server.Url("/building.glb"), BimTreeOf(Orbited));
    // Measured before the hierarchy opens, so this frame, the yardstick for both actions, is drawn
    // without the tree.
    const double frame = viewer.OrbitingFrameTime();
    viewer.tree->Open();
    viewer.DrawFrame();
    // Each level is expanded and drawn before the next is looked up, since View finds only rows on
    // show.
    viewer.View("Project").ToggleExpand();
    viewer.DrawFrame();
    viewer.View("Storey").ToggleExpand();
    viewer.DrawFrame();

    auto& element = viewer.View("Wall");
    // The toggle is its own undo: each run hides the element under the timer and shows it again
    // outside.
    const double hide = viewer.ActionTime([&] { element.ToggleVisibility(); }, [&] { element.ToggleVisibility(); });
    auto& project = viewer.View("Project");
    project.doubleTapTime = 0; // each tap is a tap of its own
    const double select = viewer.ActionTime([&] { project.Tap(); }, [&] { viewer.tree->Deselect(); });

    Bench::Report("viewer.frame_ms", frame);
    Bench::Report("viewer.hide_one_ms", hide);
    Bench::Report("viewer.select_all_ms", select);
    Bench::Report("viewer.hide_one_vs_frame", hide / frame);
    Bench::Report("viewer.select_all_vs_frame", select / frame);
}

} // namespace
} // namespace Tillora

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    Tillora::Run();
    // Run has returned, so its viewer and server are gone before the engine shuts down.
    Engine::Shutdown();
}
