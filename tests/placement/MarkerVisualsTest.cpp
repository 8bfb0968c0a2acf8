/*
 * Checks how markers turn, bob, measure their bounds and take highlights, on small node trees
 * built by hand. The tests move time forward themselves through Frames, Advance and Clock::Step,
 * so expected poses can be worked out exactly.
 */
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "placement/highlight/HighlightWrapper.h"
#include "placement/markers/Billboards.h"
#include "placement/markers/BounceTween.h"
#include "placement/markers/ExcludeFromBounds.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using namespace Testing;

namespace Tillora {
namespace {

struct MarkerVisuals : RuntimeTest {
    static Transform* Make(Node* parent = Node::Root()) { return parent->CreateChild<Transform>(); }
    static Transform* Cube(Node* parent) { return Primitive::Create(Primitive::Shape::Cube, parent); }
};

TEST_F(MarkerVisuals, BillboardsTurnOnlyAboutTheVertical)
{
    auto* eye = Make();
    eye->SetTag("ARCamera");
    eye->AddComponent<Camera>();
    // Seen from (3, 2, 0), the marker at the origin lies along (-3, -2, 0). Without the height
    // that is -X, a yaw of -90 degrees. The label instead copies the eye's yaw of 30 and drops its
    // pitch of 40.
    eye->SetLocal({3, 2, 0}, Euler(40, 30, 0));
    auto* marker = Make();
    auto* billboard = marker->AddComponent<ARBillboard>();
    auto* label = Make(marker);
    label->AddComponent<BillboardLabel>();

    Frames(2);
    // The turn is gradual: after two frames the marker still looks almost along +Z.
    EXPECT_GT(marker->Forward().z(), 0.9);
    Advance(4);
    EXPECT_THAT(marker->Rotation(), TurnsLike(Euler(0, -90, 0)));
    EXPECT_THAT(label->Rotation(), TurnsLike(Euler(0, 30, 0)));

    // Almost straight overhead, the horizontal offset of 0.005 is too short to give a direction,
    // so even a snap keeps the last rotation.
    eye->SetPosition({0, 2, 0.005F});
    billboard->SnapToCamera();
    EXPECT_THAT(marker->Rotation(), TurnsLike(Euler(0, -90, 0)));
}

TEST_F(MarkerVisuals, APunchInterruptsTheBobAndStartsFromWhereItWas)
{
    auto* pattern = Make();
    // An inactive pattern keeps the clone from bobbing until it has been moved to its resting
    // place at height 1.
    pattern->SetActive(false);
    pattern->AddComponent<BounceTween>()->duration = 0.5F;
    auto* marker = pattern->Clone(Node::Root());
    marker->SetLocalPosition({0, 1, 0});
    marker->SetActive(true);
    const auto heightAfter = [marker](double seconds) {
        Clock::Step(seconds);
        return marker->LocalPosition().y();
    };

    // The bob rises 0.02 in 0.5 s with smooth ends. A quarter of the way, 3 * 0.25^2 - 2 * 0.25^3
    // = 0.15625, and 0.15625 * 0.02 = 0.003125.
    EXPECT_NEAR(heightAfter(1.0 / 8), 1.003125, 1e-5);
    EXPECT_NEAR(heightAfter(0.375), 1.02, 1e-5);
    marker->GetComponent<BounceTween>()->Punch();
    // The punch goes up 0.05 from the interrupted height of 1.02 and comes back to it, not to 1.
    EXPECT_NEAR(heightAfter(0.175), 1.07, 1e-5);
    EXPECT_NEAR(heightAfter(0.175), 1.02, 1e-5);
    EXPECT_THAT(marker->Rotation(), TurnsLike(Euler(0, 45, 0)));
    // The bob starts again from 1.02; halfway through its 0.5 s it has gained half of 0.02.
    EXPECT_NEAR(heightAfter(0.25), 1.03, 1e-5);
    marker->SetActive(false);
    EXPECT_THAT(marker->LocalPosition(), IsAt(0, 1.02, 0));
}

TEST_F(MarkerVisuals, ExcludedPartsDoNotCount)
{
    auto* root = Make();
    root->SetLocalPosition({7, 0, 0});
    auto* plate = Cube(root);
    auto* mark = plate->AddComponent<ExcludeFromBounds>();
    auto* hidden = Cube(Make(plate));
    hidden->SetLocalPosition({0, 5, 0});
    hidden->SetActive(false);

    Bounds bounds;
    EXPECT_FALSE(ExcludeFromBounds::TryGetCombinedRendererBounds(*root, bounds));
    // With nothing to count, the bounds shrink to the root's own position.
    EXPECT_THAT(bounds.Max(), IsAt(7, 0, 0));
    mark->excludeChildren = false;
    EXPECT_TRUE(ExcludeFromBounds::TryGetCombinedColliderBounds(*root, bounds));
    // The plate itself is still left out, but its inactive descendant now counts: a unit cube
    // around (7, 5, 0) has its lowest corner at (6.5, 4.5, -0.5).
    EXPECT_THAT(bounds.Min(), IsAt(6.5, 4.5, -0.5));
}

TEST_F(MarkerVisuals, AHighlightThatHidesTheModelGivesItsMaterialsBack)
{
    auto* model = Make();
    auto* renderer = Cube(model)->GetComponent<Renderer>();
    const std::vector own{Material::Lit(Qt::red), Material::Lit(Qt::green), Material::Lit(Qt::blue)};
    renderer->SetMaterials(own);

    auto* whole = model->AddComponent<HLP_TransparentMesh>();
    whole->EnableHighlight();
    // Enabling twice must not record the transparent materials as the model's own, or disabling
    // could not restore them.
    whole->EnableHighlight();
    EXPECT_EQ(renderer->Materials(), std::vector(3, whole->TransparentMaterial));
    EXPECT_TRUE(HighlightEffect::MaterialOver(*renderer));
    whole->DisableHighlight();
    EXPECT_EQ(renderer->Materials(), own);
    EXPECT_FALSE(HighlightEffect::MaterialOver(*renderer));

    HighlightProfile profile;
    profile.outlineColor = Qt::yellow;
    auto* parts = model->AddComponent<HLP_IndependentChildren>();
    parts->HighlightStyle = &profile;
    parts->EnableOnStart = true;
    Frames();
    // This highlight works through a HighlightEffect on the renderer's node and leaves the
    // materials alone.
    EXPECT_EQ(renderer->Materials(), own);
    EXPECT_EQ(renderer->GetComponent<HighlightEffect>()->Color(), QColor(Qt::yellow));
    parts->DisableHighlight();
    EXPECT_FALSE(HighlightEffect::MaterialOver(*renderer));
}

} // namespace
} // namespace Tillora
