#include "model/Contenders.h"

#include "Figures.h"
#include "engine/gltf/File.h"
#include "engine/gltf/GltfAsset.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/physics/Collider.h"
#include "engine/scene3d/view/SceneView.h"
#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace Engine;

namespace Bench {
namespace {

constexpr QSize WindowSize(412, 892);
constexpr int Frames = 21;
constexpr int Picks = 200;
constexpr float Pitch = 25;
constexpr float DegreesPerFrame = 4;

constexpr auto OurScene = R"(
    import QtQuick; import Tillora.Runtime; import Tillora.Scene3D
    Panel {
        Node3D { Node3D { Camera { id: eye } } }
        SceneView { anchors.fill: parent; camera: eye; color: "black" }
    })";

constexpr auto TheirScene = R"(
    import QtQuick; import QtQuick3D; import QtQuick3D.AssetUtils
    View3D {
        id: root
        property alias source: loader.source
        property alias error: loader.errorString
        readonly property bool loaded: loader.status === RuntimeLoader.Success
        property alias center: pivot.position
        property alias angles: pivot.eulerRotation
        property real distance
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        camera: eye
        Node { id: pivot; PerspectiveCamera { id: eye; z: root.distance; clipNear: z / 100; clipFar: z * 2 } }
        DirectionalLight { eulerRotation: Qt.vector3d(-50, 30, 0) }
        RuntimeLoader { id: loader }
    })";

class Window {
public:
    explicit Window(const char* source)
    {
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(source, QUrl("qrc:/bench.qml"));
        scene = qobject_cast<QQuickItem*>(component.create());
        if (!scene)
            throw std::runtime_error(component.errorString().toStdString());
        scene->setParentItem(window.contentItem());
        scene->setSize(WindowSize);
        window.resize(WindowSize);
        window.show();
        DrawFrame();
    }

    void DrawFrame()
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }

    double OrbitingFrameTime(const std::function<void(float)>& turnTo)
    {
        return Median(Frames, [&, degrees = 0.0F]() mutable {
            return Milliseconds([&] {
                turnTo(degrees += DegreesPerFrame);
                DrawFrame();
            });
        });
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* scene = nullptr;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

double PeakMegabytes()
{
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(Contents("/proc/self/status")).captured(1).toDouble() / 1024;
}

void Load(GltfAsset& asset, const QString& url)
{
    const auto loading = asset.Load(url);
    while (!loading.IsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!loading.Result())
        throw std::runtime_error(asset.LoadError().toStdString());
    if (asset.GetNode()->Children().empty())
        asset.InstantiateScene(0);
}

/// The mean over the middle of the view, where the model is, first touches of each mesh included.
double PickTime(const Camera& camera, const Node& model)
{
    for (const auto* renderer : ActiveRenderersIn(model))
        renderer->GetNode()->AddComponent<MeshCollider>();
    QRandomGenerator random(1);
    const auto offset = [&random] { return static_cast<float>(random.bounded(300) - 150); };
    const double total = Milliseconds([&] {
        for (int pick = 0; pick < Picks; ++pick)
            Physics::Raycast(camera.ScreenPointToRay(camera.ScreenCenter() + QVector2D{offset(), offset()}));
    });
    return total / Picks;
}

} // namespace

QString Serve(Testing::HttpServer& server, const QString& path)
{
    const QByteArray model = Contents(path);
    const QDir folder = QFileInfo(path).dir();
    for (const auto& [address, required] : Gltf::File(model).ExternalAddresses()) {
        const QUrl served = QUrl("http://host/").resolved(QUrl(address));
        if (const QString beside = folder.path() + served.path(); QFileInfo(beside).isFile())
            server.On(served.path(QUrl::FullyEncoded), {Contents(beside)});
    }
    server.On("/model", {model});
    return server.Url("/model");
}

QVariantMap MeasureOurs(const QString& url)
{
    Window window(OurScene);
    const auto shutDown = qScopeGuard(Shutdown);
    Clock::RunInRealTime();
    auto* scene = qobject_cast<Panel*>(window.scene);
    scene->SetParent(Node::Root());
    auto* camera = scene->GetComponentInChildren<Camera>();
    auto* pivot = camera->GetTransform()->ParentTransform();
    auto* model = scene->CreateChild<Transform>();
    model->SetLocalScale({-1, 1, -1}); // the viewer's two scales together

    Bounds bounds;
    float distance = 0;
    const double load = Milliseconds([&] {
        Load(*model->AddComponent<GltfAsset>(), url);
        bounds = RendererBoundsOf(*model).value_or(Bounds());
        distance = std::max(bounds.extents.length(), 0.01F) * 3;
        pivot->SetLocal(bounds.center, Euler(Pitch, 0, 0));
        camera->GetTransform()->SetLocalPosition({0, 0, -distance});
        camera->setProperty("nearClip", distance / 100);
        camera->setProperty("farClip", distance * 2);
        window.DrawFrame();
    });
    const double frame =
        window.OrbitingFrameTime([pivot](float degrees) { pivot->SetLocalEulerAngles({Pitch, degrees, 0}); });
    const double pick = PickTime(*camera, *model);
    return {{"load_ms", load},        {"frame_ms", frame},      {"pick_ms", pick},         {"peak_mb", PeakMegabytes()},
            {"x", bounds.center.x()}, {"y", bounds.center.y()}, {"z", -bounds.center.z()}, {"distance", distance}};
}

QVariantMap MeasureRuntimeLoader(const QString& path, const QVariantMap& ours)
{
    Window window(TheirScene);
    const auto turnTo = [&window](float degrees) {
        window.scene->setProperty("angles", QVector3D(-Pitch, -degrees, 0));
    };
    window.scene->setProperty("center", QVector3D(ours["x"].toFloat(), ours["y"].toFloat(), ours["z"].toFloat()));
    window.scene->setProperty("distance", ours["distance"]);
    turnTo(0);

    const double load = Milliseconds([&] {
        window.scene->setProperty("source", QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        window.DrawFrame();
    });
    if (!window.scene->property("loaded").toBool())
        throw std::runtime_error("RuntimeLoader cannot read it: "
                                 + window.scene->property("error").toString().toStdString());
    const double frame = window.OrbitingFrameTime(turnTo);
    return {{"load_ms", load}, {"frame_ms", frame}, {"peak_mb", PeakMegabytes()}};
}

} // namespace Bench
