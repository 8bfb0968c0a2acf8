/*
 * Drives the holographic model controller against a sandbox backend: the anchor root and the model
 * address go in, and the tests look at the wrapper below the root, the log and the number of
 * downloads. Showing needs both a root and a model; the loaded model stays in a cache, and what
 * appears is a copy of it. The later tests cover the lifetime of that copy: toggling, leaving a
 * section, a new root, a failed load and a load that finishes too late.
 */
#include "engine/scene3d/drawing/Renderer.h"
#include "features/ar/hologram/ARHolographicModelController.h"
#include "records/scene/GlbUrlData.h"
#include "support/CoreTest.h"
#include "support/Near.h"
#include "support/sandbox/Sandbox.h"

using namespace Tillora;
using namespace Testing;

namespace {

class Hologram : public CoreTest {
protected:
    Hologram()
    {
        // The sandbox is shared between tests, so requests and faults of an earlier one would
        // otherwise distort the counts.
        sandbox.Reset();
        Data().CurrentProjectDetails.emplace().GlbUrl = modelUrl;
    }

    /// A section's root, mirrored in Z as the anchor groups make it.
    static Engine::Transform* Root(const QVector3D& position = {})
    {
        auto* root = Node::Root()->CreateChild<Engine::Transform>("Root");
        root->SetLocal(position, {}, {1, 1, -1});
        return root;
    }

    static Engine::Transform* WrapperBelow(const Engine::Transform& root)
    {
        // Null while no wrapper exists, which the tests use to see that nothing was built.
        return Engine::Transform::Of(root.FindChild(ARHolographicModelController::WrapperName));
    }

    std::size_t Downloads() const { return sandbox.Requests("download").size(); }

    Sandbox& sandbox = Sandbox::Shared();
    QString modelUrl = sandbox.Setting("demo.modelUrl");
    Ref<ARHolographicModelController> hologram = Spawn<ARHolographicModelController>();
};

} // namespace

TEST_F(Hologram, WithoutASectionOrAModelThereIsOnlyAMessage)
{
    Await(hologram->Show());
    EXPECT_TRUE(log.Contains("[ARHolographicModel] No anchor root set — scan an anchor first."));

    hologram->SetAnchorRoot(Root());
    // The root is set by now, so the missing model is what stops the load.
    Data().CurrentProjectDetails.reset();
    Await(hologram->Show());
    EXPECT_TRUE(log.Contains("Not shown: Holographic View: No 3D model is available for this project."));
    EXPECT_FALSE(hologram->IsVisible());
    EXPECT_EQ(Downloads(), 0);

    // The model chosen for the viewer stands in for the project's.
    Data().SelectedModelViewerAsset = std::make_shared<GlbUrlAssetData>("model", modelUrl);
    EXPECT_EQ(ARHolographicModelController::ResolveCurrentModelUrl(), modelUrl);
}

TEST_F(Hologram, TheModelStandsTurnedOnTheRootInOneSeeThroughMaterial)
{
    auto* root = Root({1, 0, 2});
    hologram->SetAnchorRoot(root);
    Await(hologram->Show());
    ASSERT_TRUE(hologram->IsVisible());

    const auto* wrapper = WrapperBelow(*root);
    ASSERT_TRUE(wrapper);
    EXPECT_THAT(wrapper->LocalScale(), IsAt(-1, 1, 1));
    // The wrapper's mirror in X makes (1, 2, 3) into (-1, 2, 3), the root's in Z gives (-1, 2,
    // -3), and its position (1, 0, 2) moves that to (0, 2, -1). Two mirrors make a half turn about
    // Y, so the model ends up turned, not mirrored.
    EXPECT_THAT(wrapper->TransformPoint({1, 2, 3}), IsAt(0, 2, -1));

    const auto* cached = hologram->gltfManager->GetGltfAsset(modelUrl);
    const auto originals = cached->GetComponentsInChildren<Engine::Renderer>();
    const auto shown = wrapper->GetComponentsInChildren<Engine::Renderer>();
    ASSERT_EQ(shown.size(), originals.size());
    ASSERT_FALSE(shown.empty());
    const auto material = shown.front()->Materials().front();
    EXPECT_TRUE(material->IsTransparent());
    EXPECT_EQ(material->Color(), QColor::fromRgbF(0.2F, 0.6F, 1, 0.25F));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A renderer without materials still gets one slot.
        EXPECT_EQ(shown[i]->Materials().size(), std::max<std::size_t>(originals[i]->Materials().size(), 1));
        for (const auto& slot : shown[i]->Materials())
            EXPECT_EQ(slot, material);
        EXPECT_TRUE(shown[i]->IsActiveAndEnabled());
        EXPECT_EQ(shown[i]->GetTransform()->Layer(), Engine::Layers::Default);
        // The cached original must keep its own material, since later copies are made from it.
        EXPECT_NE(originals[i]->Materials().front(), material);
    }
}

TEST_F(Hologram, TogglingSwitchesTheSameCopyAndANewSectionBuildsFromTheCache)
{
    auto* first = Root();
    hologram->SetAnchorRoot(first);
    hologram->Toggle();
    ASSERT_TRUE(WaitUntil([&] { return hologram->IsVisible(); }));
    // The reference turns false once the node is destroyed, as checked after clearing.
    const Ref copy = WrapperBelow(*first)->FirstChild();

    hologram->Toggle();
    EXPECT_FALSE(hologram->IsVisible());
    hologram->Toggle();
    EXPECT_TRUE(hologram->IsVisible());
    EXPECT_EQ(WrapperBelow(*first)->FirstChild(), copy.Get());

    // Leaving the section forgets it; the next one shows the model from the cache.
    hologram->Clear();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(WrapperBelow(*first));
    Await(hologram->Show());
    EXPECT_TRUE(log.Contains("No anchor root set"));
    auto* second = Root({5, 0, 0});
    hologram->SetAnchorRoot(second);
    Await(hologram->Show());
    EXPECT_TRUE(hologram->IsVisible());
    EXPECT_TRUE(WrapperBelow(*second));
    EXPECT_EQ(Downloads(), 1);

    // A new root takes the hologram along, shown or hidden.
    hologram->Hide();
    auto* third = Root();
    hologram->SetAnchorRoot(third);
    EXPECT_TRUE(WrapperBelow(*third));
    EXPECT_FALSE(hologram->IsVisible());
}

TEST_F(Hologram, ARetryAfterAFailedLoadShowsTheModel)
{
    hologram->SetAnchorRoot(Root());
    // The fault hits one request, so the second attempt goes through.
    sandbox.AddFault({.path = "/storage/seed/greenhouse.glb", .status = 503});
    Await(hologram->Show());
    EXPECT_TRUE(log.Contains("[ARHolographicModel] Failed to fetch GLB at " + modelUrl));
    EXPECT_TRUE(log.Contains("Not shown: Holographic View: Failed to load 3D model."));
    EXPECT_FALSE(hologram->IsVisible());

    Await(hologram->Show());
    EXPECT_TRUE(hologram->IsVisible());
    EXPECT_FALSE(log.Contains("Cached GLB has no ModelAssetContent child"));
}

TEST_F(Hologram, ALoadThatOutlivesItsSectionShowsNothing)
{
    for (const bool rootIsLost : {false, true}) {
        auto* root = Root();
        hologram->SetAnchorRoot(root);
        const auto fault = sandbox.AddFault({.path = "/storage/seed/greenhouse.glb", .hold = true});
        const auto shown = hologram->Show();
        ASSERT_TRUE(WaitUntil([&] { return sandbox.HeldCount() == 1; }));
        hologram->Show(); // The button again, while it loads: nothing more.

        // Left for another section, or the root went with the scene.
        auto* next = Root();
        if (rootIsLost) {
            root->Destroy();
        } else {
            hologram->Clear();
            EXPECT_FALSE(hologram->IsLoading());
            hologram->SetAnchorRoot(next);
        }
        // The load ends only now, when its root is gone or no longer the current one; the awaited
        // call must still finish.
        sandbox.Release(fault);
        Await(shown);
        EXPECT_FALSE(hologram->IsVisible());
        EXPECT_FALSE(hologram->IsLoading());
        EXPECT_FALSE(WrapperBelow(*next));
        hologram->Clear();
        // With the model cached, the second round would send no request to hold.
        hologram->gltfManager->ClearCache();
    }
    // One per round: the second press during loading added none.
    EXPECT_EQ(Downloads(), 2);
}
