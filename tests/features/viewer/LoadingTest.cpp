/*
 * Loads models, anchors and layers into the viewer from a local server and checks the scene, the
 * lists and the order of the callbacks. Load() runs one load to its end and hands back its
 * reports, which leaves the list empty for whatever the test does next. Held answers keep a
 * download open, so that going back or flipping a layer falls in the middle of it. The layer tests
 * start from a finished load and switch their layer through the sheet's row.
 */
#include "features/viewer/ViewerTest.h"

#include "features/viewer/facility/ModelOverlayToggle.h"
#include "features/viewer/model/ModelViewerGrid.h"
#include "features/viewer/model/ModelViewerMatrixUtils.h"
#include "features/viewer/model/ViewerMaterials.h"
#include "records/facilities/ProjectData.h"

using namespace Testing;
using namespace Tillora;
using testing::ElementsAre;

namespace {

class Loading : public ViewerTest {
protected:
    /// What the viewer reports during one load.
    QStringList Load(std::shared_ptr<IModelViewerDataProvider> provider)
    {
        reports.clear();
        Await(viewer->Initialize(std::move(provider), Reporting()));
        // Taking the reports leaves an empty list, so later checks see what happened after the
        // load and nothing from it.
        return std::exchange(reports, {});
    }

    ModelViewerCallbacks Reporting()
    {
        // The generic parameter pack lets one note serve callbacks with different arguments, which
        // it ignores.
        const auto note = [this](const char* text) { return [this, text](auto...) { reports << text; }; };
        return {.OnBackPressed = note("back"),
                .OnOverlayVisibilityChanged = [this](bool visible) { reports << (visible ? "overlay" : "no overlay"); },
                .OnShowLoading = note("loading"),
                .OnHideLoading = note("done"),
                .OnError = [this](const QString& message) { reports << message; },
                .OnAnchorSelected = [this](const QString& id) { reports << id; },
                .OnModelReady = note("ready")};
    }

    QStringList reports;
};

TEST_F(Loading, NamesTheLevelsConvertsOpaqueMaterialsAndFramesTheModel)
{
    EXPECT_THAT(Load(ProviderOf()), ElementsAre("no overlay", "loading", "ready", "done"));

    const auto* site = root->FindChild("Model")->FindChild("Asset")->FindChild("Project")->Children().front();
    EXPECT_THAT(Listed(), ElementsAre("Project"));
    // Below the root, coordinates are the file's.
    EXPECT_THAT(root->InverseTransformPoint(Transform::Of(site->FindChild("Sign"))->Position()), IsAt(6, 2, 3));

    // The sign has two materials. The opaque one gets the viewer's shader and has to keep its
    // texture; the glass one stays as it was loaded.
    const auto& materials = site->FindChild("Sign")->GetComponent<Engine::Renderer>()->Materials();
    EXPECT_EQ(materials[0]->GetShader()->name, "ModelViewer/Lit");
    EXPECT_FALSE(materials[0]->MainTexture().isNull());
    EXPECT_EQ(materials[0]->Get<float>("_FadeStart"), 1.5F);
    EXPECT_EQ(materials[1]->GetShader(), Engine::Shader::Lit()); // glass

    const Bounds bounds = Engine::RendererBoundsOf(*root).value();
    // The camera turns about the pivot, so it has to sit in the middle of the model for the model
    // to stay in view.
    EXPECT_THAT(viewer->cameraPivot->Position(), IsNear(bounds.center));
    EXPECT_TRUE(scene->GetComponent<ModelViewerGrid>()->IsVisible());

    viewer->GoBack();
    EXPECT_THAT(reports, ElementsAre("overlay", "back"));
}

TEST_F(Loading, GoingBackCallsOffTheDownloadAndTheLoadReportsNothingMore)
{
    server.On("/slow.gltf", {.body = sign, .hold = true});
    const auto load = viewer->Initialize(ProviderOf("/slow.gltf"), Reporting());
    // Waits until the server has the request. Going back any earlier would not test calling off a
    // download.
    ASSERT_TRUE(WaitUntil([this] { return !server.Requests().empty(); }));

    viewer->GoBack();
    // No frame runs in between: going back has to end the load at once, not when the server
    // answers.
    EXPECT_TRUE(load.IsDone());
    // The loading display is hidden before the screen is left, and there is neither "ready" nor an
    // error, since a load called off by the user is not a failure.
    EXPECT_THAT(reports, ElementsAre("no overlay", "loading", "done", "overlay", "back"));
    EXPECT_FALSE(Engine::RendererBoundsOf(*root));
    EXPECT_THAT(Load(ProviderOf()), ElementsAre("no overlay", "loading", "ready", "done")) << "a later load is not off";
}

TEST_F(Loading, TheFramedModelFitsTheNarrowerSideOfTheScreen)
{
    struct Case {
        QSizeF screen;
        double radii; // times the tangent of half the camera's 60 degrees
    };
    // The distance is the extents' length times the factor over the tangent of 30 degrees, about
    // 0.577. A factor of 1.8 gives some 3.12 lengths and 2.2 gives 3.81. Being upright is not
    // enough for the larger one: 834 by 1112 still gets 1.8.
    for (const auto& [screen, radii] : {Case{{892, 446}, 1.8}, Case{{834, 1112}, 1.8}, Case{{446, 892}, 2.2}}) {
        // Set before the load, because the model is framed during it.
        viewer->modelCamera->SetScreenSize(screen);
        Load(ProviderOf());
        const Bounds bounds = Engine::RendererBoundsOf(*root->FindChild("Model")).value();
        EXPECT_NEAR(viewer->CurrentDistance(), bounds.extents.length() * radii / std::tan(M_PI / 6), 1e-3)
            << screen.width() << " wide";
        root->FindChild("Model")->Destroy(); // the next load adds its own
    }
}

TEST_F(Loading, EachFailureIsOneErrorAndEndsTheLoad)
{
    // These two fail before loading starts, so "loading" is missing, yet "done" still comes to end
    // whatever the caller shows.
    EXPECT_THAT(Load(nullptr), ElementsAre("No data provider set for ModelViewer.", "done"));
    EXPECT_THAT(Load(std::make_shared<Provider>()), ElementsAre("No model data provided for ModelViewer.", "done"));

    server.On("/broken.glb", {"not a model"});
    // The address carries a signature, which must reach neither the message nor the log.
    EXPECT_THAT(Load(ProviderOf("/broken.glb?signature=secret")),
                ElementsAre("no overlay", "loading", "Error initializing Model Viewer: The model could not be loaded.",
                            "done"));
    // Nothing of a failed load may stay in the scene, and the viewer must not count as
    // initialized.
    EXPECT_TRUE(root->Children().empty());
    EXPECT_FALSE(viewer->property("initialized").toBool());
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Loading, PlacesAnchorsAndListsThoseWithAPicture)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QMatrix4x4 noPose;
    // A new QMatrix4x4 is the identity, which would be a valid pose at the origin. All zeros is
    // what stands for no pose.
    noPose.fill(0);
    const auto provider = ProviderOf();
    // One anchor has everything, one lacks a picture and one lacks a pose. The first two are
    // placed, the first alone is listed, and the third is left out although it has a picture.
    provider->anchors = {{.Id = "wall",
                          .Transform = Engine::TRS({1, 2, 3}, Engine::Euler(0, 90, 0)),
                          .SizeInCm = 20,
                          .Texture = picture},
                         {.Id = "bare", .Transform = Engine::TRS({4, 0, 0}, {})},
                         {.Id = "nowhere", .Transform = noPose, .Texture = picture}};
    Load(provider);

    const auto anchors = viewer->AnchorTransforms();
    ASSERT_EQ(anchors.size(), 2U);
    EXPECT_EQ(anchors[0]->Name(), "Anchor_wall");
    // Turned by 90 degrees about Y, the anchor faces along X. It is moved 5 mm that way, from 1 to
    // 1.005, which keeps it off the surface it lies on.
    EXPECT_THAT(anchors[0]->LocalPosition(), IsAt(1.005F, 2, 3));
    // 20 cm becomes 0.2 in width and height, and the depth stays 1. The anchor without a size gets
    // 0.1 along all three axes.
    EXPECT_THAT(anchors[0]->LocalScale(), IsAt(0.2F, 0.2F, 1));
    EXPECT_THAT(anchors[1]->LocalScale(), IsAt(0.1F, 0.1F, 0.1F));
    EXPECT_THAT(Listed(), ElementsAre("Project", "Anchors"));

    auto* items = viewer->anchorsPanel->ScrollContent();
    ASSERT_EQ(items->Count(), 1);
    items->At<AnchorThumbnail>(0)->Click();
    Advance(0.6);
    EXPECT_THAT(reports, ElementsAre("wall"));
    // Two metres in front of the picture along the way it faces: 1.005 plus 2. The point is taken
    // back below the root, where coordinates are the file's.
    EXPECT_THAT(root->InverseTransformPoint(viewer->modelCamera->GetTransform()->Position()), IsAt(3.005F, 2, 3));

    // A load without anchors has to empty the panel left by the one before, and an empty panel
    // refuses to open.
    Load(ProviderOf());
    viewer->anchorsPanel->Open();
    EXPECT_FALSE(viewer->anchorsPanel->IsOpen());
    EXPECT_TRUE(items->IsEmpty());
}

TEST_F(Loading, OnlyMaterialsThatShowThroughKeepTheirShader)
{
    struct Case {
        float alpha;
        int queue;
        bool converted;
    };
    // The cases sit on both limits. A material is converted from an alpha of 0.99 and with a queue
    // below 2500; failing one of the two is enough to keep its shader.
    for (const auto& [alpha, queue, converted] : {Case{0.99F, 2499, true}, {0.98F, 2000, false}, {1, 2500, false}}) {
        const auto material = MaterialOf(Box(root, "Box"));
        material->SetColor(QColor::fromRgbF(1, 0, 0, alpha));
        material->SetRenderQueue(queue);
        ViewerMaterials::Convert(*root, ViewerMaterials::LitShader(), 2, 1);
        EXPECT_EQ(material->GetShader() == ViewerMaterials::LitShader(), converted) << alpha << ' ' << queue;
        // The colour has to survive the change of shader as well.
        EXPECT_EQ(material->Color().red(), 255);
    }
}

TEST_F(Loading, TheGridSuitsTheModelsSize)
{
    struct Case {
        QVector3D size;
        float edge;
        float spacing;
    };
    auto* grid = Spawn<ModelViewerGrid>();
    grid->Initialize();
    // In these cases the edge is ten times the longest side but at least 50. The spacing follows
    // the model and not the edge: sides of 3 and 0.5 both give an edge of 50, yet spacings of 1
    // and 0.1.
    for (const auto& [size, edge, spacing] : {Case{{2, 1, 3}, 50, 1},
                                              {{40, 5, 30}, 400, 5},
                                              {{0, 0, 25}, 250, 2},
                                              {{35, 0, 0}, 350, 4},
                                              {{0.5F, 0, 0}, 50, 0.1F}}) {
        // The bounds take half the size. With a height of 5 around a centre at 5, the base and so
        // the grid are at 2.5.
        grid->PositionAtModelBase({{1, 5, 2}, size / 2});
        EXPECT_THAT(grid->gridPlane->Position(), IsAt(1, 5 - size.y() / 2, 2));
        EXPECT_EQ(grid->gridPlane->LocalScale().x(), edge);
        EXPECT_EQ(grid->gridMaterial->Get<float>("_GridSpacing"), spacing);
        EXPECT_FLOAT_EQ(grid->gridMaterial->Get<float>("_FadeDistance"), 0.4F * edge);
    }
}

TEST_F(Loading, AMatrixFromTheBackendsFrameIsMirrored)
{
    auto* node = root->CreateChild<Transform>();
    ModelViewerMatrixUtils::ApplyMatrixToTransformFromThreeJs(
        *node, Engine::TRS({1, 2, 3}, Engine::Euler(0, 30, 0), {2, 2, 2}));
    // Mirrored along Z on the way in and out. The point becomes (0, 0, -1); scale and turn make it
    // (-1, 0, -1.732), the move (0, 2, 1.268), and the second mirroring gives -1.268, which is -3
    // plus the root of 3.
    EXPECT_THAT(ModelViewerMatrixUtils::GetTransformMatrix(*node).map(QVector3D(0, 0, 1)),
                IsAt(0, 2, -3 + std::sqrt(3.0F)));
}

class Layers : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Await(viewer->Initialize(ProviderOf()));
        auto* overlays = Spawn<ModelOverlayToggle>([this](auto& toggle) {
            toggle.layersPanel = sheet;
            toggle.hierarchyPanel = tree;
            toggle.viewer = viewer;
        });
        // The layer still in processing has no model to show and gets no row, so row 0 is the
        // pipes layer.
        overlays->InitializeFromBackend({Layer("heating", "processing", "/heating.gltf"),
                                         Layer("pipes", "completed", "/pipes.gltf?signature=secret")},
                                        root);
        // Can follow the set-up because a layer is fetched when it is first switched on. Holding
        // the answer leaves time to flip the switch during the load.
        server.On("/pipes.gltf", {.body = sign, .hold = true});
    }

    LayerBackendData Layer(const QString& id, const QString& status, const QString& path) const
    {
        LayerBackendData layer;
        layer.Id = id;
        layer.GlbStatus = status;
        layer.GlbUrl = server.Url(path);
        return layer;
    }

    void FinishDownload()
    {
        const auto* cache = scene->GetComponentInChildren<GltfAssetContentManager>();
        // The first request was the model's and the second is the layer's. Releasing before it
        // arrives would free nothing.
        ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 2; }));
        server.Release();
        ASSERT_TRUE(WaitUntil([&] { return cache->GetNode()->Children().back()->IsActive(); }));
    }
};

TEST_F(Layers, OneSwitchedOffDuringItsLoadStaysOff)
{
    ASSERT_EQ(sheet->Rows()->Count(), 1);
    // On, which starts the download, and off again while it is held.
    Flip(0);
    Flip(0);
    FinishDownload();
    EXPECT_THAT(Listed(), ElementsAre("Project"));
    // The one renderer is the model's. The finished layer must stay hidden, as its switch is off
    // by then.
    EXPECT_EQ(Engine::ActiveRenderersIn(*root).size(), 1U);

    Flip(0); // from the cache
    EXPECT_THAT(Listed(), ElementsAre("Project", "Layers"));
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Layers, OneSwitchedOnAgainDuringItsLoadShowsOnceInTheModelsFrame)
{
    // On, off and on again, so the switch ends on with its first load still open.
    for (int flip = 0; flip < 3; ++flip)
        Flip(0);
    FinishDownload();

    const auto renderers = Engine::ActiveRenderersIn(*root);
    // One for the model and one for the layer. A third would mean that both times it was switched
    // on added a copy.
    ASSERT_EQ(renderers.size(), 2U);
    EXPECT_THAT(renderers[1]->WorldBounds().center, IsNear(renderers[0]->WorldBounds().center));

    Flip(0);
    EXPECT_THAT(Listed(), ElementsAre("Project"));
}

} // namespace
