/*
 * Measures loading, orbiting and memory for one model in our scene and in Qt's RuntimeLoader, and
 * picking in ours alone. MeasureOurs has to come first: it frames the model and returns the centre
 * and distance from which MeasureRuntimeLoader sets up its own camera. Both use the same window
 * size, turn through the same angles and save a picture at the end, so that Unlikeness can tell
 * whether they drew the same thing. Serve puts the model and the files it refers to on a local
 * server for the loading by address.
 */
#include "model/Contenders.h"

#include "Figures.h"
#include "engine/gltf/Decoding.h"
#include "engine/gltf/File.h"
#include "engine/gltf/GltfAsset.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/physics/Collider.h"
#include "engine/scene3d/view/Drawable.h"
#include "engine/scene3d/view/SceneView.h"
#include "support/HttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlListReference>
#include <QQuick3DObject>
#include <QQuick3DTextureData>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

using namespace Engine;

namespace Bench {
namespace {

constexpr QSize WindowSize(412, 892);
// Odd, so the median is a real middle value. At 4 degrees a frame the orbit ends at 84 degrees,
// where the picture is taken.
constexpr int Frames = 21;
constexpr int Picks = 200;
constexpr float Pitch = 25;
constexpr float DegreesPerFrame = 4;

// The outer node is the pivot at the model's centre and the inner one carries the camera, so
// turning the outer one swings the camera round the model.
constexpr auto OurScene = R"(
    import QtQuick; import Tillora.Runtime; import Tillora.Scene3D
    Panel {
        Node3D { Node3D { Camera { id: eye } } }
        SceneView { anchors.fill: parent; camera: eye; color: "black" }
    })";

// The root's properties are the handles that the C++ code sets and reads by name. The clip planes
// follow the distance by the same factors as in our scene.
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
        readonly property alias model: loader
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
            tonemapMode: SceneEnvironment.TonemapModeNone
        }
        camera: eye
        Node { id: pivot; PerspectiveCamera { id: eye; z: root.distance; clipNear: z / 100; clipFar: z * 2 } }
        RuntimeLoader { id: loader }
    })";

// Shows one QML scene and hands out frames on demand. The constructor draws a first frame, so that
// setting up the window is not charged to the loading.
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

    // Returns once a frame has been swapped. The update is needed: with nothing changed no frame
    // might come, and the loop would not end.
    void DrawFrame()
    {
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window.update();
        loop.exec();
    }

    // The angle lives in the lambda and carries on from run to run: 4, 8 and so on to 84. A new
    // call starts again at 4.
    double OrbitingFrameTime(const std::function<void(float)>& turnTo)
    {
        return Median(Frames, [&, degrees = 0.0F]() mutable {
            return Milliseconds([&] {
                turnTo(degrees += DegreesPerFrame);
                DrawFrame();
            });
        });
    }

    void Save(const QString& path)
    {
        if (!window.grabWindow().save(path))
            throw std::runtime_error("the picture cannot be saved to " + path.toStdString());
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* scene = nullptr;
};

/// Gives the models that RuntimeLoader made the material of our batches in place of its own, with the same colour,
/// metalness and roughness, so that both sides shade alike: with lighting in the vertex shader, and no lights of Qt's.
class OurMaterial {
public:
    OurMaterial(QQmlEngine& engine, QQuick3DObject& holder)
        : component(&engine)
        , holder(holder)
    {
        component.setData(SurfaceQml(*Shader::Lit()), QUrl("qrc:/bench-material.qml"));
        QQmlComponent texture(&engine, QUrl("qrc:/qt/qml/Tillora/Scene3D/BatchTexture.qml"));
        white = Create(texture);
        // One opaque white pixel stands in where a material has no colour map, so that the base
        // colour alone decides.
        auto* pixel = new QQuick3DTextureData(white);
        pixel->setFormat(QQuick3DTextureData::RGBA8);
        pixel->setSize({1, 1});
        pixel->setTextureData(QByteArray(4, '\xff'));
        white->setProperty("textureData", QVariant::fromValue(pixel));
    }

    // Walks the tree below the node. Nodes without a list of materials are left as they are, but
    // their children are still visited.
    void GiveTo(QObject& node)
    {
        if (node.metaObject()->indexOfProperty("materials") >= 0) {
            QQmlListReference materials(&node, "materials");
            // The replacements are gathered before the list is cleared, since the originals are
            // read through the same list.
            std::vector<QObject*> replacements;
            for (qsizetype index = 0; index < materials.count(); ++index)
                replacements.push_back(ReplacementOf(*materials.at(index)));
            materials.clear();
            for (auto* replacement : replacements)
                materials.append(replacement);
            node.setProperty("castsShadows", false); // as our batches
            node.setProperty("receivesShadows", false);
        }
        const QQmlListReference children(&node, "children");
        for (qsizetype index = 0; index < children.count(); ++index)
            GiveTo(*children.at(index));
    }

private:
    QQuick3DObject* Create(QQmlComponent& from)
    {
        auto* object = qobject_cast<QQuick3DObject*>(from.create());
        if (!object)
            throw std::runtime_error(from.errorString().toStdString());
        // The parent owns the object, and the parent item brings it into the holder's 3D scene; a
        // material needs both here.
        object->setParent(&holder);
        object->setParentItem(&holder);
        return object;
    }

    QObject* ReplacementOf(QObject& original)
    {
        // One replacement per original, so models that shared a material still do. The reference
        // into the map stays good while the entry is filled in below.
        auto& replacement = replacements[&original];
        if (replacement)
            return replacement;
        auto* material = Create(component);
        // The shader's defaults come first; the values of the file then overwrite some of them.
        for (const auto& [name, value] : Shader::Lit()->properties)
            SetSurfaceValue(*material, name, value);
        const QColor color = original.property("baseColor").value<QColor>(); // the file's, which is linear
        SetSurfaceValue(*material, "_BaseColor",
                        Gltf::ToScreenColor({color.redF(), color.greenF(), color.blueF(), color.alphaF()}));
        SetSurfaceValue(*material, "_Metallic", original.property("metalness").toFloat());
        // Smoothness is the reverse of roughness: 0.7 becomes 0.3.
        SetSurfaceValue(*material, "_Smoothness", 1 - original.property("roughness").toFloat());
        auto* map = original.property("baseColorMap").value<QObject*>();
        material->property("_BaseMap")
            .value<QObject*>()
            ->setProperty("texture", QVariant::fromValue(map ? map : white));
        material->setProperty("blended", original.property("alphaMode").toString() == "Blend");
        material->setProperty("cullMode", original.property("cullMode"));
        return replacement = material;
    }

    QQmlComponent component;
    QQuick3DObject& holder;
    QQuick3DObject* white = nullptr;
    std::map<QObject*, QObject*> replacements;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

// The peak resident memory of the whole process since its start, which Linux gives in kB: 524288
// becomes 512. It never falls, so a second measurement in the same process would include the peak
// of the first.
double PeakMegabytes()
{
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(Contents("/proc/self/status")).captured(1).toDouble() / 1024;
}

// Blocks until the asset is loaded, yet keeps handling events, because the loading needs them to
// finish. Throws the asset's own error when it fails.
void Load(GltfAsset& asset, const QString& url)
{
    const auto loading = asset.Load(url);
    while (!loading.IsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!loading.Result())
        throw std::runtime_error(asset.LoadError().toStdString());
    // Makes the scene just when loading has left the node without children, so that the model is
    // not there twice.
    if (asset.GetNode()->Children().empty())
        asset.InstantiateScene(0);
}

/// The mean over the middle of the view, where the model is, first touches of each mesh included.
double PickTime(const Camera& camera, const Node& model)
{
    // Added before the clock starts, so that giving out the colliders is not part of the time.
    for (const auto* renderer : ActiveRenderersIn(model))
        renderer->GetNode()->AddComponent<MeshCollider>();
    QRandomGenerator random(1);
    // From -150 to 149 pixels off the centre in each direction. The fixed seed repeats the same
    // touches for each model.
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
        // Resolving against a made-up host turns a relative address into a path from the root:
        // a/../b.bin becomes /b.bin. The decoded path finds the file on disk and the encoded one
        // is what a client asks for.
        const QUrl served = QUrl("http://host/").resolved(QUrl(address));
        // Addresses with no file beside the model are passed over, and the server gets no answer
        // for them.
        if (const QString beside = folder.path() + served.path(); QFileInfo(beside).isFile())
            server.On(served.path(QUrl::FullyEncoded), {Contents(beside)});
    }
    server.On("/model", {model});
    return server.Url("/model");
}

QVariantMap MeasureOurs(const QString& url, const QString& picture)
{
    Window window(OurScene);
    // Declared after the window, so the engine shuts down while the window still exists, also when
    // something below throws.
    const auto shutDown = qScopeGuard([] { Shutdown(); });
    Clock::RunInRealTime();
    auto* scene = qobject_cast<Panel*>(window.scene);
    scene->SetParent(Node::Root());
    auto* camera = scene->GetComponentInChildren<Camera>();
    auto* pivot = camera->GetTransform()->ParentTransform();
    auto* model = scene->CreateChild<Transform>();
    model->SetLocalScale({-1, 1, -1}); // the viewer's two scales together

    Bounds bounds;
    float distance = 0;
    // Loading counts up to the first frame with the model in it, framing included.
    const double load = Milliseconds([&] {
        Load(*model->AddComponent<GltfAsset>(), url);
        bounds = RendererBoundsOf(*model).value_or(Bounds());
        // Extents of (2, 1, 2) have length 3, so the camera stands 9 away and sees from 0.09 to
        // 18. The lower limit keeps an empty model from putting the camera and both clip planes at
        // 0.
        distance = std::max(bounds.extents.length(), 0.01F) * 3;
        pivot->SetLocal(bounds.center, Euler(Pitch, 0, 0));
        camera->GetTransform()->SetLocalPosition({0, 0, -distance});
        camera->setProperty("nearClip", distance / 100);
        camera->setProperty("farClip", distance * 2);
        window.DrawFrame();
    });
    const double frame =
        window.OrbitingFrameTime([pivot](float degrees) { pivot->SetLocalEulerAngles({Pitch, degrees, 0}); });
    // After the frames, because it adds colliders to the model that the orbit should not carry.
    const double pick = PickTime(*camera, *model);
    window.Save(picture);
    // The z of the centre changes sign for the other scene, whose z axis runs the opposite way.
    return {{"load_ms", load},        {"frame_ms", frame},      {"pick_ms", pick},         {"peak_mb", PeakMegabytes()},
            {"x", bounds.center.x()}, {"y", bounds.center.y()}, {"z", -bounds.center.z()}, {"distance", distance}};
}

QVariantMap MeasureRuntimeLoader(const QString& path, const QVariantMap& ours, const QString& picture)
{
    Window window(TheirScene);
    // Both angles are negated for the same reason: the camera here stands at +z from the pivot,
    // ours at -z.
    const auto turnTo = [&window](float degrees) {
        window.scene->setProperty("angles", QVector3D(-Pitch, -degrees, 0));
    };
    window.scene->setProperty("center", QVector3D(ours["x"].toFloat(), ours["y"].toFloat(), ours["z"].toFloat()));
    window.scene->setProperty("distance", ours["distance"]);
    // Sets the pitch before anything is timed, so the first frame already looks from the right
    // side.
    turnTo(0);

    // The loader's own materials are made and counted; replacing them is extra work, so its time is left out.
    auto* model = window.scene->property("model").value<QQuick3DObject*>();
    OurMaterial material(window.engine, *model);
    double replacing = 0;
    const double loadAndReplace = Milliseconds([&] {
        // Counts on the model being there as soon as the source is set, as GiveTo walks its nodes
        // right after.
        window.scene->setProperty("source", QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        replacing = Milliseconds([&] { material.GiveTo(*model); });
        window.DrawFrame();
    });
    // The first frame is drawn with the replaced materials but stays in: 900 ms in all with 150 ms
    // of replacing gives 750.
    const double load = loadAndReplace - replacing;
    if (!window.scene->property("loaded").toBool())
        throw std::runtime_error("RuntimeLoader cannot read it: "
                                 + window.scene->property("error").toString().toStdString());
    const double frame = window.OrbitingFrameTime(turnTo);
    window.Save(picture);
    return {{"load_ms", load}, {"frame_ms", frame}, {"peak_mb", PeakMegabytes()}, {"replacing_ms", replacing}};
}

// The mean difference per colour channel, from 0 for equal pictures to 1 for black against white.
// Pictures of unequal size, or none at all, count as wholly unlike.
double Unlikeness(const QImage& one, const QImage& other)
{
    if (one.size() != other.size() || one.isNull())
        return 1;
    // Gives both four bytes a pixel, which the casts to QRgb below rely on.
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x]))
                + std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
    // Starting with 3.0 keeps the product in floating point, so large pictures cannot overflow an
    // int. A difference of 51 in red alone, all over, gives 51 / 765, about 0.067.
    return sum / (3.0 * 255 * first.width() * first.height());
}

} // namespace Bench
