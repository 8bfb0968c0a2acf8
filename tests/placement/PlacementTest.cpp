/*
 * Drives the placement scene from a registered asset record to a spawned object, with models
 * served by a local HTTP server. Place() registers content under a new ID and starts the spawn,
 * which looks the asset up, fetches its content and attaches it to the object. The tests follow
 * that path through caching, failures, loads cut short, pivots and replaced content. Spawning is
 * asynchronous, so a test either awaits the result or deliberately interferes before it arrives.
 */
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "placement/objects/SceneObjectPlacementManager.h"
#include "placement/objects/SceneObjectPlacementUtils.h"
#include "records/scene/AssetData.h"
#include "records/scene/SceneObjectData.h"
#include "support/HttpServer.h"
#include "support/Near.h"
#include "support/Paths.h"
#include "support/RuntimeTest.h"

#include <QFile>

using namespace Testing;

namespace Tillora {
namespace {

using enum ObjectPivotDirection;

// Annotation content with an empty text, for tests that need something other than a model.
struct Note : IAnnotationAssetContentData {
    QString annotation() const override { return {}; }
};

class Placement : public RuntimeTest {
protected:
    void SetUp() override
    {
        scene = LoadQml("import Tillora.Runtime; import Tillora.Placement; Panel { SceneObjectPlacement {} }");
        manager = scene->GetComponentInChildren<SceneObjectPlacementManager>();
        models = scene->GetComponentInChildren<GltfAssetContentManager>();
        QFile file(SourcePath("tests/engine/gltf/sign.gltf"));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        sign = file.readAll();
        server.On("/sign.gltf", {sign});
    }

    std::shared_ptr<ModelData> Model(const QString& path) const
    {
        auto model = std::make_shared<ModelData>();
        model->source = server.Url(path);
        return model;
    }

    /// Registers an asset with that content, and spawns an object of it at (10, 0, 0).
    Async<Ref<SceneObject>> Place(std::shared_ptr<IAssetContentData> content)
    {
        const auto asset = std::make_shared<AssetData>();
        // IDs count up from "1", so two calls with the same address still make two separate
        // assets.
        asset->id = QString::number(++assets);
        asset->content = std::move(content);
        manager->GetAssetManager()->RegisterAssetData(asset);

        const auto data = std::make_shared<SceneObjectData>();
        data->assetID = asset->id;
        data->SetTransformMatrix(Engine::TRS({10, 0, 0}, {}));
        return manager->SpawnSceneObjectAsync(data, nullptr, None);
    }

    /// A box of 2 x 4 x 6 around (1, 1, 1).
    static ModelAssetContent* Box()
    {
        // The box spans 0 to 2 in x, -1 to 3 in y and -2 to 4 in z. Being off centre, it shows up
        // a pivot that is taken from the origin instead of from the bounds.
        auto* content = Node::Root()->CreateChild<Transform>();
        Engine::Primitive::Create(Engine::Primitive::Shape::Cube, content)->SetLocal({1, 1, 1}, {}, {2, 4, 6});
        return content->AddComponent<ModelAssetContent>();
    }

    HttpServer server;
    QByteArray sign;
    Ref<Panel> scene;
    Ref<SceneObjectPlacementManager> manager;
    Ref<GltfAssetContentManager> models;
    int assets = 0;
};

TEST_F(Placement, AModelIsLoadedOnceAndEachObjectGetsItsOwnCopy)
{
    const auto first = Await(Place(Model("/sign.gltf")));
    const auto second = Await(Place(Model("/sign.gltf")));
    // The two assets have different IDs but the same source, so one download serves both.
    EXPECT_EQ(server.Requests().size(), 1);

    const auto* anchor = first->GetTransform()->FirstChild();
    EXPECT_EQ(anchor->Name(), "AssetAnchor");
    EXPECT_EQ(anchor->FirstChild(), first->GetAsset()->GetNode());
    EXPECT_EQ(first->GetAsset()->GetAssetData()->assetId(), "1");
    EXPECT_THAT(first->ObjectCollider->WorldBounds().Max(), IsAt(4, 4, 3));

    const auto* shown = first->GetComponentInChildren<Engine::Renderer>();
    // The copy kept under the content manager stays inactive and on the hidden layer; spawned
    // objects show their own nodes but share its mesh.
    const auto* cached = models->GetComponentInChildren<Engine::Renderer>();
    EXPECT_TRUE(shown->IsActiveAndEnabled());
    EXPECT_FALSE(cached->IsActiveAndEnabled());
    EXPECT_EQ(Engine::Layers::NameOf(shown->GetTransform()->Layer()), "SceneObjectPlacement");
    EXPECT_EQ(Engine::Layers::NameOf(cached->GetTransform()->Layer()), "SceneObjectPlacementHidden");
    EXPECT_EQ(shown->GetMesh(), second->GetComponentInChildren<Engine::Renderer>()->GetMesh());

    first->DestroyNode();
    // A destroyed object leaves the manager's list without being removed by hand.
    EXPECT_THAT(manager->GetAllPlacedObjects(), testing::ElementsAre(second));
    models->ClearCache();
    EXPECT_TRUE(Await(Place(Model("/sign.gltf")))->HasValidAsset());
    EXPECT_EQ(models->GetNode()->Children().size(), 2);

    manager->Destroy();
    // Destroying the manager takes its remaining objects along, and a Ref to one of them then
    // tests false.
    EXPECT_FALSE(second);
}

TEST_F(Placement, AnObjectWhoseContentCannotBeHadStaysEmpty)
{
    server.On("/empty.glb", {R"({"asset": {"version": "2.0"}})"});
    // Each case gets one stage further: no content, a content type that cannot be fetched, a
    // refused extension, a failed download, and a valid glTF without any nodes. The extension
    // check is case-sensitive, since .GLTF is refused where .gltf loads.
    const std::pair<std::shared_ptr<IAssetContentData>, QString> cases[] = {
        {nullptr, "Could not find assetId in the asset manager"},
        {std::make_shared<IAssetContentData>(), "Failed to fetch object asset"},
        {Model("/sign.GLTF"), "model type is not glb or gltf"},
        {Model("/missing.glb"), "404"},
        {Model("/empty.glb"), "gltf asset should have a child"},
    };
    for (const auto& [content, message] : cases) {
        EXPECT_FALSE(Await(Place(content))->HasValidAsset());
        EXPECT_TRUE(log.Contains(message)) << message.toStdString();
    }

    const auto unknown = std::make_shared<SceneObjectData>();
    unknown->assetID = "unknown";
    EXPECT_FALSE(Await(manager->SpawnSceneObjectAsync(unknown, nullptr))->HasValidAsset());
    EXPECT_TRUE(log.Contains("Could not find asset data with ID unknown."));
    // Failed spawns still leave an empty object behind: five from the cases and one for the
    // unknown ID.
    EXPECT_EQ(manager->GetAllPlacedObjects().size(), 6);
}

TEST_F(Placement, TheModelCacheTakesAnyAddressAndAFileWithoutDefaultScene)
{
    // The address has no file extension, which FetchContent accepts when called directly, and the
    // file no longer names a default scene, which is logged but does not fail the load.
    server.On("/sign", {sign.replace(R"("scene": 0,)", "")});
    EXPECT_TRUE(Await(models->FetchContent(Model("/sign?signed"))).IsOk());
    EXPECT_TRUE(log.Contains("GLB had no default scene"));
}

TEST_F(Placement, ALoadThatOutlivesItsObjectOrItsSceneLeavesNothingBehind)
{
    const auto roots = Node::Root()->Children().size();
    const auto orphan = Place(Model("/sign.gltf"));
    // The object goes while its model is still loading, so the spawn must end with a null Ref and
    // add no stray root node.
    manager->ClearAllPlacedObjects();
    EXPECT_FALSE(Await(orphan));
    EXPECT_EQ(Node::Root()->Children().size(), roots);

    // Without a cleared cache the next spawn would not need to load again, and the scene might not
    // be destroyed in the middle of a load.
    models->ClearCache();
    const auto late = Place(Model("/sign.gltf"));
    scene->Destroy();
    EXPECT_FALSE(Await(late));
    // The one root that is missing is the scene itself.
    EXPECT_EQ(Node::Root()->Children().size(), roots - 1);
}

TEST_F(Placement, TheChosenFaceRestsOnTheOriginWhateverThePose)
{
    auto* parent = Node::Root()->CreateChild<Transform>();
    // Rotation, uneven scale and a mirrored z axis would all disturb the result if the pivot were
    // worked out in world space.
    parent->SetLocal({5, 6, 7}, Engine::Euler(10, 20, 30), {1, 2, -1});
    auto* content = Box();
    auto* object = manager->SpawnAssetContent(content, parent, Yminus, 0);
    // Maps a point of the content's own space into the parent's space, where the chosen face
    // should land on the origin.
    const auto placed = [&](const QVector3D& point) { return content->GetTransform()->LocalTo(parent).map(point); };

    // These are the centres of the box's faces. The z names run against the axis: Zplus is the
    // side at z = -2 and Zminus the one at z = 4.
    const std::pair<ObjectPivotDirection, QVector3D> faces[] = {
        {Xplus, {2, 1, 1}},  {Xminus, {0, 1, 1}}, {Yplus, {1, 3, 1}}, {Yminus, {1, -1, 1}},
        {Zplus, {1, 1, -2}}, {Zminus, {1, 1, 4}}, {Center, {1, 1, 1}}};
    for (const auto& [direction, face] : faces) {
        object->ChangePivotDirection(direction);
        EXPECT_THAT(placed(face), IsAt(0, 0, 0));
        // The chosen face points down, so the box's centre ends up straight above it: 1 for the x
        // faces, 2 for the y faces, 3 for the z faces and 0 for Center.
        EXPECT_THAT(placed({1, 1, 1}), IsAt(0, face.distanceToPoint({1, 1, 1}), 0));
    }

    object->ChangePivotDirection(None);
    object->ChangeOffset(0.1F);
    // None leaves the content at its own coordinates, so only the offset lifts the centre, from 1
    // to 1.1. GetOffset reports the offset with the opposite sign.
    EXPECT_THAT(placed({1, 1, 1}), IsAt(1, 1.1, 1));
    EXPECT_EQ(object->GetOffset(), -0.1F);

    const auto* box = object->GetComponent<Engine::BoxCollider>();
    // These are the numbers of the Yminus pose given at spawn: with the bottom at 0 and a height
    // of 4, the centre lies at y = 2. The later pivot changes have not altered them.
    EXPECT_THAT(box->Center(), IsAt(0, 2, 0));
    EXPECT_THAT(box->Size(), IsAt(2, 4, 6));
}

TEST_F(Placement, NewContentReplacesTheOldAndAnEditedPoseGoesBackIntoTheRecord)
{
    const auto object = Await(Place(std::make_shared<Note>()));
    const Ref note = object->GetComponentInChildren<AnnotationAssetContent>();
    ASSERT_TRUE(note);
    manager->AddAssetContentToObject(object, Box(), Center, 0);
    // Adding content destroys what the object held before, so the object keeps a single child.
    EXPECT_FALSE(note);
    EXPECT_EQ(object->GetNode()->Children().size(), 1);

    object->GetTransform()->SetLocalPosition({1, 2, 3});
    // The record is brought up to date from the transform when it is asked for; the spawn position
    // of (10, 0, 0) is gone.
    EXPECT_THAT(object->GetUpdatedRegisteredDataOrNull()->GetTransformMatrix().map(QVector3D()), IsAt(1, 2, 3));
}

TEST_F(Placement, TextsOfDirectionsAndDistances)
{
    using namespace SceneObjectPlacementUtils;
    EXPECT_EQ(PivotDirectionFromString(PivotDirectionToString(Center)), Center);
    // Names must match in case; anything else is logged and falls back to Yminus.
    EXPECT_EQ(PivotDirectionFromString("center"), Yminus);
    EXPECT_TRUE(log.Contains("Invalid ObjectPivotDirection string: center."));

    // The German locale proves that the decimal comma comes from the default locale. Below 1 the
    // text is in centimetres, from 1000 in kilometres. Negative lengths are below 1 too, so -20
    // becomes -2000,00cm.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const auto& [metres, text] :
         {std::pair(0.5F, "50,00cm"), {1, "1,00m"}, {999.99F, "999,99m"}, {1500, "1,50Km"}, {-20, "-2000,00cm"}})
        EXPECT_EQ(HelperUtils::FloatToMetersFormatter(metres), text);
    // The default locale holds for the whole process, so it must be put back for later tests.
    QLocale::setDefault(QLocale::system());
}

} // namespace
} // namespace Tillora
