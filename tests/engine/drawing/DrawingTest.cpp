/*
 * Draws small scenes in a real window and checks single pixels, numbers of pixels or rebuilt
 * batches. A test adds nodes, calls Draw to capture the view into picture, and then asks At for
 * the colour at a point in the world or Count for a colour's area. Both read the last picture, so
 * a change shows only after another Draw. One test instead sends mouse, touch and key events
 * through the window and reads them back from Input, frame by frame.
 */
#include "engine/scene3d/Input.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "engine/scene3d/drawing/LineRenderer.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/drawing/TextLabel.h"
#include "engine/scene3d/view/SceneView.h"
#include "support/RuntimeTest.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

using namespace Engine;
using enum Primitive::Shape;

namespace {

// Each channel may differ by up to 11 of 255, which leaves room for blending and rounding. Alpha
// is printed but not compared.
MATCHER_P(LooksLike, expected, QColor(expected).name().toStdString())
{
    const QColor color(expected);
    *result_listener << arg.name(QColor::HexArgb).toStdString();
    return std::max({std::abs(arg.red() - color.red()), std::abs(arg.green() - color.green()),
                     std::abs(arg.blue() - color.blue())})
        < 12;
}

/// A view of 300 x 300 whose camera stands five metres before the origin.
class Drawing : public Testing::RuntimeTest {
protected:
    void SetUp() override
    {
        // eye and spy stand at the same place and differ only in their layers. The second view
        // stays invisible; its 60 x 40 gives spy's picture its size. The MouseArea comes after the
        // views and so lies on top of their corner.
        scene = LoadQml(R"(
            import QtQuick; import Tillora.Runtime; import Tillora.Scene3D
            Panel {
                width: 300; height: 300
                Node3D { position: Qt.vector3d(0, 0, -5); Camera { id: eye; hiddenLayers: ["Secret"] } }
                Node3D { position: Qt.vector3d(0, 0, -5); Camera { id: spy; layers: ["Secret"] } }
                SceneView { id: view; anchors.fill: parent; camera: eye; color: "black" }
                SceneView { id: hidden; width: 60; height: 40; camera: spy; visible: false }
                MouseArea { width: 50; height: 50 }
            })");
        view = Get<SceneView>("view");
        scene->setParentItem(window.contentItem());
        window.resize(300, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template<class T>
    T* Get(const QString& id) const
    {
        return qobject_cast<T*>(qmlContext(scene)->objectForName(id));
    }

    static Transform* Add(Primitive::Shape shape, const QColor& color, const QVector3D& position,
                          Node* parent = Node::Root())
    {
        auto* node = Primitive::Create(shape, parent);
        node->SetLocalPosition(position);
        node->GetComponent<Renderer>()->SetMaterial(Material::Unlit(color));
        return node;
    }

    void Draw() { picture = Await(view->Capture()); }

    // Goes from the world to the screen and on to the item, whose pixels match the picture's. The
    // point must lie in view, as a QImage has no valid colour outside its bounds.
    QColor At(const QVector3D& point) const
    {
        return picture.pixelColor(view->ToItem(view->GetCamera()->WorldToScreenPoint(point).toVector2D()).toPoint());
    }

    // Counts exact matches only, so pixels softened or blended at an edge are left out.
    int Count(const QColor& color) const
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == color;
        }
        return count;
    }

    QQuickWindow window;
    Ref<Panel> scene;
    Ref<SceneView> view;
    QImage picture;
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAlsoUnderMirrorsAndShear)
{
    auto* root = Node::Root()->CreateChild<Transform>();
    auto* front = Add(Quad, Qt::red, {1.5F, 1, 0}, root);
    auto* back = Add(Quad, Qt::green, {-1.5F, -1, 0}, root);
    back->SetLocalEulerAngles({0, 180, 0});
    front->SetLocalEulerAngles({0, 0, 45});
    view->GetCamera()->GetTransform()->SetLocalEulerAngles({3, 4, 20});

    for (const bool batched : {false, true}) {
        if (batched)
            root->MakeBatchRoot();
        // A plain scale, a mirror in x that also shears the turned quad, a mirror in z, and a
        // flattening to no depth.
        for (const QVector3D scale :
             {QVector3D(1, 1, 1), QVector3D(-1, 0.4F, 1), QVector3D(1, 1, -1), QVector3D(1, 1, 0)}) {
            root->SetLocalScale(scale);
            Draw();
            // Turned by 45 degrees, the quad holds (0.38, 0.38), near its corner, but not (0.7,
            // 0), beyond its side at 0.5. At plain scale an unturned quad would give the opposite
            // answers at these two places. A mirror in x must not hide the face, whereas one in z
            // turns back toward the camera.
            EXPECT_THAT(At(front->TransformPoint({0.38F, 0.38F, 0})), LooksLike(scale.z() >= 0 ? Qt::red : Qt::black));
            EXPECT_THAT(At(front->TransformPoint({0.7F, 0, 0})), LooksLike(Qt::black));
            EXPECT_THAT(At(back->Position()), LooksLike(scale.z() < 0 ? Qt::green : Qt::black));
        }
    }
}

TEST_F(Drawing, ChangingOneElementRebuildsOnlyItsBatch)
{
    auto* model = Node::Root()->CreateChild<Transform>();
    model->MakeBatchRoot();
    for (int index = 0; index < 2999; ++index)
        Add(Quad, Qt::red, {-1.5F, 0, 0}, model);
    auto* element = Add(Quad, Qt::red, {1, 0, 0}, model);
    Draw();
    // 3000 elements make 3 batches, so rebuilding one can be told from rebuilding all.
    EXPECT_EQ(view->BatchCount(), 3);

    const auto builds = [this] {
        const int before = view->BatchBuildCount();
        Draw();
        return view->BatchBuildCount() - before;
    };
    // Moving the whole model changes no element within it, so the meshes stay.
    model->SetLocal({0, 1, 0}, Euler(0, 0, 30));
    EXPECT_EQ(builds(), 0);
    EXPECT_THAT(At(element->Position()), LooksLike(Qt::red));

    element->SetLocalPosition({1, -2, 0});
    EXPECT_EQ(builds(), 1);
    EXPECT_THAT(At(element->Position()), LooksLike(Qt::red));

    element->GetComponent<Renderer>()->OwnMaterial().SetColor(Qt::blue);
    // One build for the batch that loses the element and one for the new blue batch, which it has
    // to itself; recolouring or hiding it afterwards builds nothing.
    EXPECT_EQ(builds(), 2);
    EXPECT_THAT(At(element->Position()), LooksLike(Qt::blue));

    // A batch whose parts all change their look alike keeps its mesh.
    element->GetComponent<Renderer>()->OwnMaterial().SetColor(Qt::green);
    EXPECT_EQ(builds(), 0);
    EXPECT_THAT(At(element->Position()), LooksLike(Qt::green));

    element->SetActive(false);
    EXPECT_EQ(builds(), 0);
    EXPECT_THAT(At(element->Position()), LooksLike(Qt::black));

    model->Destroy();
    Draw();
    EXPECT_EQ(Count(Qt::red), 0);
}

TEST_F(Drawing, ATintAndAHighlightOfAWholeBatchKeepItsMesh)
{
    auto* model = Node::Root()->CreateChild<Transform>();
    model->MakeBatchRoot();
    const auto red = Material::Unlit(Qt::red);
    std::vector<Transform*> boxes;
    for (const float x : {-1.5F, 0.0F, 1.5F}) {
        boxes.push_back(Add(Cube, Qt::red, {x, 0, 0.5F}, model));
        boxes.back()->GetComponent<Renderer>()->SetMaterial(red);
    }
    Draw();
    const auto builds = [this] {
        const int before = view->BatchBuildCount();
        Draw();
        return view->BatchBuildCount() - before;
    };

    const auto blue = Material::Unlit(Qt::blue);
    auto* effect = model->AddComponent<HighlightEffect>();
    effect->SetStyle({.outlineWidth = 1, .outlineColor = Qt::green});
    {
        // The boxes take the new material one after another. The changes have to count as one,
        // since halfway through the batch has two looks and could not stay whole.
        const GatheredChanges once;
        effect->SetHighlighted(true);
        for (auto* box : boxes)
            box->GetComponent<Renderer>()->SetMaterial(blue);
    }
    EXPECT_EQ(builds(), 0);
    EXPECT_EQ(view->BatchCount(), 1);
    EXPECT_THAT(At({0, 0, 0.5F}), LooksLike(Qt::blue));
    // The right box ends at x = 2, so 2.05 lies in its outline.
    EXPECT_THAT(At({2.05F, 0, 0}), LooksLike(Qt::green));

    boxes[1]->SetActive(false);
    EXPECT_EQ(builds(), 1);
    EXPECT_THAT(At({0, 0, 0.5F}), LooksLike(Qt::black));
    EXPECT_THAT(At({1.5F, 0, 0.5F}), LooksLike(Qt::blue));
    EXPECT_THAT(At({2.05F, 0, 0}), LooksLike(Qt::green));

    effect->SetHighlighted(false);
    red->SetColor(Qt::yellow);
    for (auto* box : boxes)
        box->GetComponent<Renderer>()->SetMaterial(red);
    EXPECT_EQ(builds(), 0);
    EXPECT_THAT(At({-1.5F, 0, 0.5F}), LooksLike(Qt::yellow));
    EXPECT_EQ(Count(Qt::green), 0);
}

TEST_F(Drawing, ABatchOfMoreVerticesThanShortIndicesReachDrawsAsASmallOne)
{
    for (const quint32 spread : {4U, 70'000U}) {
        MeshData quad;
        quad.positions.resize(spread);
        quad.normals.resize(spread, -Axis::Forward);
        // For the large mesh the last two corners are 69998 and 69999. Cut to 16 bits they would
        // be 4462 and 4463, where the positions are still zero, and the quad would collapse.
        const std::array corners{0U, 1U, spread - 2, spread - 1};
        const std::array<QVector3D, 4> places{{{-0.5F, -0.5F, 0}, {-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}}};
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            quad.positions[corners[corner]] = places[corner];
        quad.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        auto* node = Add(Quad, Qt::red, {spread > 4 ? 1.0F : -1.0F, 0, 0});
        node->GetComponent<MeshRenderer>()->SetMesh(MakeMesh(std::move(quad)));
    }
    Draw();
    for (const float x : {-1.0F, 1.0F}) {
        EXPECT_THAT(At({x + 0.4F, 0.4F, 0}), LooksLike(Qt::red));
        EXPECT_THAT(At({x, 0.7F, 0}), LooksLike(Qt::black));
    }
}

TEST_F(Drawing, AnElementWithinItsBatchsBoundsComesAndGoes)
{
    auto* model = Node::Root()->CreateChild<Transform>();
    model->MakeBatchRoot();
    auto* left = Add(Quad, Qt::red, {-1.5F, 0, 0}, model);
    Add(Quad, Qt::red, {1.5F, 0, 0}, model);
    // The outer quads reach from -2 to 2, so hiding the middle one leaves the batch's bounds as
    // they are, and the change has to be noticed in another way.
    auto* middle = Add(Quad, Qt::red, {0, 0, 0}, model);
    Draw();
    EXPECT_EQ(view->BatchCount(), 1);

    middle->SetActive(false);
    Draw();
    EXPECT_THAT(At(middle->Position()), LooksLike(Qt::black));
    EXPECT_THAT(At(left->Position()), LooksLike(Qt::red));

    middle->SetActive(true);
    middle->SetLocalPosition({0, 0.6F, 0});
    Draw();
    EXPECT_THAT(At(middle->Position()), LooksLike(Qt::red));
    EXPECT_THAT(At({0, -0.3F, 0}), LooksLike(Qt::black));
}

TEST_F(Drawing, TexturesStandUprightAndGlassBlendsOverTheBackground)
{
    QImage texture(16, 16, QImage::Format_RGB32);
    texture.fill(Qt::blue);
    view->SetBackground(texture.copy());
    // Paints the 8 x 8 pixels at the upper left. The background was copied before and stays blue.
    for (int pixel = 0; pixel < 64; ++pixel)
        texture.setPixelColor(pixel % 8, pixel / 8, Qt::yellow);
    Add(Quad, Qt::white, {-1, 0, 0})->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(texture);
    auto& glass = Add(Quad, QColor(255, 0, 0, 128), {1, 0, 0})->GetComponent<Renderer>()->OwnMaterial();
    Draw();
    EXPECT_THAT(At({-1.25F, 0.25F, 0}), LooksLike(Qt::yellow));
    EXPECT_THAT(At({-1.25F, -0.25F, 0}), LooksLike(Qt::blue));
    EXPECT_THAT(At({-0.75F, 0.25F, 0}), LooksLike(Qt::blue));
    // Alpha 128 of 255 is about one half: red over the blue background gives 128 red and 127 blue.
    EXPECT_THAT(At({1, 0, 0}), LooksLike(QColor(128, 0, 127)));

    // A mesh without texture coordinates has to be drawn in the same picture as a textured one.
    MeshData bare = Primitive::MeshOf(Quad)->Data();
    bare.uvs.clear();
    Add(Cube, Qt::green, {0, 2, 0})->GetComponent<MeshRenderer>()->SetMesh(MakeMesh(bare));
    Draw();
    EXPECT_THAT(At({0, 2, 0}), LooksLike(Qt::green));

    glass.SetTransparent(false);
    Draw();
    EXPECT_THAT(At({1, 0, 0}), LooksLike(Qt::red));
}

TEST_F(Drawing, AHighlightSurroundsItsShapeThroughWalls)
{
    auto* box = Add(Cube, Qt::red, {0, 0, 0.5F});
    auto* effect = box->AddComponent<HighlightEffect>();
    effect->SetStyle({.outlineWidth = 1, .outlineColor = Qt::green});
    effect->SetHighlighted(true);
    Draw();
    // The box's front face lies at z = 0 and ends at x = 0.5; the outline starts there and is gone
    // by 0.8.
    EXPECT_THAT(At({}), LooksLike(Qt::red));
    EXPECT_THAT(At({0.55F, 0, 0}), LooksLike(Qt::green));
    EXPECT_THAT(At({0.8F, 0, 0}), LooksLike(Qt::black));

    // Two metres from the camera, this quad covers 0.5 * 5 / 2 = 1.25 to each side at z = 0, so it
    // stands before the box and its outline.
    Add(Quad, Qt::blue, {0, 0, -3});
    effect->SetStyle({.outlineWidth = 1, .outlineColor = Qt::green, .seeThrough = 0.3F});
    Draw();
    // seeThrough 0.3 lays about 0.3 * 255 = 77 of the outline's green over 0.7 * 255 = 178 of the
    // wall's blue.
    EXPECT_THAT(At({}), LooksLike(QColor(0, 77, 178)));
    EXPECT_THAT(At({0, -0.55F, 0}), LooksLike(Qt::green));

    effect->SetFilter([](const Renderer&) { return false; });
    Draw();
    EXPECT_EQ(Count(Qt::green), 0);
}

TEST_F(Drawing, AVeilLiesOnceOverPartsBehindEachOtherAndShowsWithoutAnOutline)
{
    auto* model = Node::Root()->CreateChild<Transform>();
    model->MakeBatchRoot();
    // The cubes stand one behind another. A veil for each would leave only 0.7 * 0.7 * 0.7 * 255 =
    // 87 of the wall's blue instead of 178.
    for (const float z : {0.5F, 2.0F, 3.5F})
        Add(Cube, Qt::red, {0, 0, z}, model);
    Add(Quad, Qt::blue, {0, 0, -3});
    auto* effect = model->AddComponent<HighlightEffect>();
    effect->SetStyle({.outlineWidth = 1, .outlineColor = Qt::green, .seeThrough = 0.3F});
    effect->SetHighlighted(true);
    Draw();
    EXPECT_THAT(At({}), LooksLike(QColor(0, 77, 178)));

    effect->SetStyle({.outline = 0, .outlineColor = Qt::green, .seeThrough = 0.3F});
    Draw();
    EXPECT_THAT(At({}), LooksLike(QColor(0, 77, 178)));
    EXPECT_EQ(Count(Qt::green), 0);
}

TEST_F(Drawing, EachHighlightKeepsItsOwnOutline)
{
    const auto highlight = [](const QVector3D& position, const HighlightStyle& style) {
        auto* box = Add(Cube, Qt::red, position);
        auto* effect = box->AddComponent<HighlightEffect>();
        effect->SetStyle(style);
        effect->SetHighlighted(true);
    };
    highlight({-1, 0, 0.5F}, {.outlineWidth = 1, .outlineColor = Qt::green});
    highlight({1, 0, 0.5F}, {.outlineWidth = 0.25F, .outlineColor = Qt::yellow});
    highlight({0, 1.2F, 0.5F}, {.outline = 0});
    Draw();

    // Pixels outward from the outer edge of a box's front face.
    const auto beside = [this](const QVector3D& center, float pixels) {
        // Makes positive pixels lead away from the middle of the picture and negative ones into
        // the box.
        const float side = center.x() < 0 ? -1 : 1;
        const QVector3D edge = center + QVector3D(side * 0.5F, 0, -0.5F);
        const QVector2D point = view->GetCamera()->WorldToScreenPoint(edge).toVector2D();
        return picture.pixelColor(view->ToItem(point + QVector2D(side * pixels, 0)).toPoint());
    };
    EXPECT_THAT(beside({-1, 0, 0.5F}, -3), LooksLike(Qt::red));
    EXPECT_THAT(beside({-1, 0, 0.5F}, 4), LooksLike(Qt::green));
    EXPECT_THAT(beside({-1, 0, 0.5F}, 9), LooksLike(Qt::black));
    EXPECT_THAT(beside({1, 0, 0.5F}, 1), LooksLike(Qt::yellow));
    EXPECT_THAT(beside({1, 0, 0.5F}, 5), LooksLike(Qt::black));
    EXPECT_THAT(beside({0.01F, 1.2F, 0.5F}, 2), LooksLike(Qt::black));

    // The outlines are drawn over their own area alone, which holds the outer edge of the widest.
    const QRectF area = view->childItems().constFirst()->property("outlineArea").toRectF();
    const QPointF leftEdge = view->ToItem(view->GetCamera()->WorldToScreenPoint({-1.5F, 0, 0}).toVector2D());
    // The area covers less than half of the 300 x 300 view, yet starts 8 to 20 pixels left of the
    // box, which leaves room for the outline of width 1.
    EXPECT_LT(area.width() * area.height(), 300 * 300 / 2);
    EXPECT_LT(area.left(), leftEdge.x() - 8);
    EXPECT_GT(area.left(), leftEdge.x() - 20);
}

TEST_F(Drawing, LinesLabelsLightAndOwnShadersShow)
{
    auto* line = Node::Root()->CreateChild<Transform>()->AddComponent<LineRenderer>();
    // The line is red throughout and goes from alpha 0 to 1, so its middle at x = 0 shows half of
    // red, 128, on black.
    line->SetStyle({.startWidth = 0.2F, .endWidth = 0.2F, .gradient = {{{0, Qt::red}}, {{0, 0}, {1, 1}}}});
    line->SetPoints({{-2, 2, 0}, {2, 2, 0}});

    auto* label = Node::Root()->CreateChild<Transform>()->AddComponent<TextLabel>();
    label->SetFontSize(0.8F);
    label->SetMaxWidth(5);
    label->SetBackground(Qt::blue);
    label->SetText("Pump");

    const auto* stripes =
        Shader::Register({"Stripes", QUrl("qrc:/test/Stripes.frag"), {{"_BaseColor", QColor()}, {"_Edge", 0.0F}}});
    auto& material = Add(Quad, Qt::green, {-1, -2, 1})->GetComponent<Renderer>()->OwnMaterial();
    material.SetShader(stripes);
    Add(Sphere, {}, {1.5F, -1.5F, 0})->GetComponent<Renderer>()->SetMaterial(Material::Lit(Qt::cyan));

    Draw();
    EXPECT_THAT(At({0, 2, 0}), LooksLike(QColor(128, 0, 0)));
    EXPECT_GT(Count(Qt::blue), 1000);
    EXPECT_GT(Count(Qt::white), 20);
    EXPECT_THAT(At({-0.8F, -2, 1}), LooksLike(Qt::green));
    EXPECT_THAT(At({-1.2F, -2, 1}), LooksLike(Qt::black));
    // Lit from above, the sphere is brighter near its top than near its bottom.
    EXPECT_GT(At({1.5F, -1.15F, 0}).green(), At({1.5F, -1.85F, 0}).green() + 30);
}

TEST_F(Drawing, EachCameraSeesItsLayersAlsoOffScreen)
{
    Add(Cube, Qt::red, {})->SetLayer(Layers::Define("Secret"));
    // The green cube stands in front of the red one for both cameras, so spy shows red only if it
    // leaves the green one's layer out.
    Add(Cube, Qt::green, {0, 0, -2});
    Draw();
    EXPECT_EQ(Count(Qt::red), 0);

    const QImage secret = Await(Get<Camera>("spy")->Capture());
    ASSERT_EQ(secret.size(), QSize(60, 40));
    EXPECT_THAT(secret.pixelColor(30, 20), LooksLike(Qt::red));
    EXPECT_EQ(secret.pixelColor(0, 0).alpha(), 0);

    view->GetCamera()->SetCullingMask(~Layers::Bit(Layers::Default));
    Draw();
    EXPECT_THAT(At({}), LooksLike(Qt::red));

    // The capture is still open when the view is deleted; it must end with a null picture so that
    // Await can return.
    const auto late = view->Capture();
    delete view.Get();
    EXPECT_TRUE(Await(late).isNull());
}

TEST_F(Drawing, AViewCanGoWhileItIsBeingDrawn)
{
    for (int index = 0; index < 20; ++index)
        Add(Sphere, Qt::red, {});
    Draw();
    std::atomic<bool> drawing = false;
    std::atomic<bool> gone = false;
    // Without a receiver the handler runs in the thread that emits the signal, here the render
    // thread, and holds the frame until the view is deleted. The thread check keeps a loop that
    // renders in the main thread from waiting for itself.
    const auto hold = QObject::connect(&window, &QQuickWindow::beforeRendering, [&] {
        drawing = true;
        if (QThread::currentThread() != qApp->thread())
            gone.wait(false);
    });
    view->GetCamera()->SetFieldOfView(50);
    ASSERT_TRUE(WaitUntil([&] { return drawing.load(); }));
    delete view.Get();
    // The flag is set before the wake-up, since wait returns only once the value differs; later
    // frames then pass at once.
    gone = true;
    gone.notify_all();
    EXPECT_THAT(window.grabWindow().pixelColor(150, 150), LooksLike(Qt::white));
    QObject::disconnect(hold);
}

TEST_F(Drawing, TheViewFeedsWhatNoControlTook)
{
    // This click lands on the MouseArea, which takes it, so nothing reaches Input.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {20, 20});
    Frames();
    EXPECT_TRUE(Input::Touches().empty());

    QTest::mouseClick(&window, Qt::LeftButton, {}, {100, 60});
    Frames();
    // Input counts y from the bottom: 300 - 60 = 240. Press and release were sent together, yet
    // the end is reported only a frame later.
    EXPECT_EQ(Input::Pointer().value().position, QVector2D(100, 240));
    Frames();
    EXPECT_EQ(Input::Pointer().value().phase, Touch::Phase::Ended);
    Frames();

    QTest::mousePress(&window, Qt::LeftButton, Qt::ControlModifier, {200, 100});
    QTest::mouseMove(&window, {240, 100});
    Frames(2);
    // With Ctrl held, one mouse gives two touches that move in opposite directions, as a pinch
    // needs.
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].delta, -Input::Touches()[1].delta);
    EXPECT_EQ(Input::Touches()[0].position.distanceToPoint(Input::Touches()[1].position), 240);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {240, 100});
    Frames(2);

    QTest::mousePress(&window, Qt::LeftButton, {}, {200, 100});
    // Losing the grab ends the touch as Canceled, not Ended.
    view->ungrabMouse();
    Frames(2);
    EXPECT_EQ(Input::Pointer().value().phase, Touch::Phase::Canceled);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {200, 100});
    Frames();

    auto* screen = QTest::createTouchDevice();
    QTest::touchEvent(&window, screen).press(0, {100, 100}).press(1, {200, 100});
    // The second finger is down and up again before a frame has run. It still counts as pressed in
    // the first frame and is gone after three more.
    QTest::touchEvent(&window, screen).stationary(0).release(1, {200, 100});
    Frames();
    EXPECT_EQ(Input::PressedTouches().size(), 2);
    Frames(3);
    EXPECT_EQ(Input::PressedTouches().size(), 1);

    QTest::keyPress(&window, Qt::Key_W);
    EXPECT_TRUE(Input::IsKeyHeld(Qt::Key_W));
    // The key and the first finger are still down here; hiding the view must drop both without a
    // release.
    view->setVisible(false);
    Frames(2);
    EXPECT_FALSE(Input::IsKeyHeld(Qt::Key_W));
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Declared before the application, the display is there when Qt connects to it and is
    // destroyed only after the application.
    const Testing::VirtualDisplay display;
    qputenv("QSG_RENDER_LOOP", "threaded"); // as on a device
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// Registered during static initialisation, before main runs, although it stands below it.
TEST_F(Drawing, ANewPictureShowsAtOnceInPlaceOfTheOldOne)
{
    auto* quad = Add(Quad, Qt::white, {0, 0, 0});
    quad->SetLocalScale({2, 2, 1});
    for (const QColor color : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
        // This local hides the fixture's picture; Draw still fills that one, and Count reads it.
        // Each round keeps the size and changes the colour, so a texture left from the round
        // before would be noticed.
        QImage picture(96, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(color);
        quad->GetComponent<Renderer>()->SetMaterial(Material::Unlit(Qt::white, picture));
        Draw();
        EXPECT_GT(Count(color), 10000) << color.name().toStdString();
    }
}
