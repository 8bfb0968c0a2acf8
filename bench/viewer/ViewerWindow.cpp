/*
 * Drives the real model viewer in a window and times loading, orbiting, hiding, selecting and
 * deselecting. A timing runs from the action to the next swapped frame, and a failed check throws,
 * so a run that did nothing yields no number. The constructor builds the scene and draws a first
 * frame; LoadTime has to come before the timings that look up rows. The members yaw and hidden
 * live on between runs, so that repeated runs turn further and take another row.
 */
#include "viewer/ViewerWindow.h"

#include "Figures.h"
#include "features/viewer/bim/IfcModelMapper.h"
#include "records/scene/GlbUrlData.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QTest>

using namespace Tillora;

namespace Bench {
namespace {

constexpr QSize WindowSize(412, 892);
constexpr int Frames = 15;
constexpr float Pitch = 30;
constexpr float DegreesPerFrame = 4;
constexpr auto Scene = "import Tillora.Viewer; ModelViewer {}";

struct Provider : IModelViewerDataProvider {
    std::shared_ptr<ISceneObjectData> ModelData() const override { return object; }
    const AnchorList& Anchors() const override { return anchors; }
    const AssetList& Assets() const override { return assets; }

    std::shared_ptr<ISceneObjectData> object = std::make_shared<GlbUrlSceneObjectData>("building", "model");
    AnchorList anchors;
    AssetList assets;
};

void Check(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

} // namespace

ViewerWindow::ViewerWindow(QQmlEngine& engine, const QString& modelUrl)
{
    QQmlComponent file(&engine);
    file.setData(Scene, QUrl("qrc:/bench.qml"));
    scene = qobject_cast<Engine::Panel*>(file.create());
    if (!scene)
        throw std::runtime_error(file.errorString().toStdString());
    scene->setParentItem(window.contentItem());
    scene->setSize(WindowSize);
    scene->SetParent(Engine::Node::Root());
    viewer = scene->GetComponentInChildren<ModelViewerController>();
    tree = viewer->HierarchyPanel();

    auto model = std::make_shared<Provider>();
    model->assets = {std::make_shared<GlbUrlAssetData>("model", modelUrl)};
    provider = std::move(model);

    window.resize(WindowSize);
    window.show();
    DrawFrame();
}

// Runs before the members are destroyed, so the scene ends while its window and its data provider
// still exist.
ViewerWindow::~ViewerWindow()
{
    scene->Destroy();
}

void ViewerWindow::DrawFrame()
{
    QEventLoop loop;
    // The frame may be swapped on a render thread, or before exec() starts. Queued, the quit waits
    // for this loop in both cases; a direct quit before exec() would be lost.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

void ViewerWindow::SlideTree(bool open)
{
    open ? tree->Open() : tree->Close();
    Check(tree->IsOpen() == open, "the tree did not move");
    // Draws until the slide has reached its very end, so that no later timing includes a part of
    // the animation.
    while (tree->property("slide").toDouble() != (open ? 1 : 0))
        DrawFrame();
}

double ViewerWindow::LoadTime(const IfcBuildingResponse& bimTree, int mappedNodes)
{
    SlideTree(true);
    // Equals no valid count, so a callback that never ran fails the check below.
    int matched = -1;
    ModelViewerCallbacks callbacks{
        .OnError = [](const QString& message) { fmt::print(stderr, "{}\n", message.toStdString()); },
        .OnModelReady =
            [&](Engine::Transform* modelRoot) {
                matched = IfcModelMapper::Map(modelRoot, bimTree);
                tree->RefreshRows();
            },
    };
    const double time = Milliseconds([&] {
        const auto loading = viewer->Initialize(provider, std::move(callbacks));
        // Keeps Qt's events running during the load and sleeps between them. The mapping and the
        // row refresh happen in the callback, so they count in the time.
        while (!loading.IsDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        DrawFrame();
    });
    Check(viewer->property("initialized").toBool(), "the model did not load");
    Check(matched == mappedNodes, "the BIM tree does not fit the model");
    Check(RowView(0).NameLabel() == "Project", "the tree has no rows");
    return time;
}

ModelHierarchyTreeItem& ViewerWindow::RowView(int position)
{
    // Throws when no view has the position, so callers can use the result unchecked.
    auto* view = tree->Views()->Find<ModelHierarchyTreeItem>(
        [position](const auto& candidate) { return candidate.Position() == position; });
    Check(view, "a row of the tree has no view");
    return *view;
}

double ViewerWindow::OrbitFrameTime()
{
    SlideTree(false);
    return Median(Frames, [&] {
        return Milliseconds([&] {
            // The yaw grows by 4 degrees a frame and is not reset, so no frame repeats the view
            // before it.
            viewer->cameraPivot->SetLocalEulerAngles({Pitch, yaw += DegreesPerFrame, 0});
            DrawFrame();
        });
    });
}

double ViewerWindow::HideOneTime()
{
    SlideTree(true);
    // The project, a storey, and its elements.
    for (const int position : {0, 1}) {
        if (!RowView(position).IsExpanded())
            RowView(position).ToggleExpand();
    }
    DrawFrame();
    // The counter gives positions 2 to 9 in turn: the third call takes 2 + 2 % 8 = 4, the ninth
    // starts again at 2. The storey therefore needs at least eight elements.
    auto& element = RowView(2 + hidden++ % 8);
    Check(!element.IsGroup() && element.IsVisible(), "the row is no visible element");
    const double time = Milliseconds([&] {
        element.ToggleVisibility();
        DrawFrame();
    });
    Check(!element.Row()->target->IsActive(), "the element was not hidden");
    // Shows the element again, outside the measured time, so that the next run finds all of them
    // visible.
    element.ToggleVisibility();
    DrawFrame();
    return time;
}

double ViewerWindow::SelectProjectTime()
{
    SlideTree(true);
    auto& project = RowView(0);
    const double time = Milliseconds([&] {
        project.Tap();
        DrawFrame();
    });
    Check(tree->property("selectedName") == "Project", "the project was not selected");
    return time;
}

// Needs the selection that SelectProjectTime leaves. The wait at the end is not measured and has
// 50 ms to spare: a doubleTapTime of 0.5 seconds would wait 550 ms.
double ViewerWindow::DeselectProjectTime()
{
    SlideTree(true);
    const double time = Milliseconds([&] {
        tree->Deselect();
        DrawFrame();
    });
    Check(tree->property("selectedName").toString().isEmpty(), "the project is still selected");
    // So that the next tap is no second one of a double tap.
    QTest::qWait(static_cast<int>(RowView(0).doubleTapTime * 1000) + 50);
    return time;
}

} // namespace Bench
