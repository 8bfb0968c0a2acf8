/*
 * Plays animations and helper movements on nodes for a set number of frames, then compares
 * position, scale, rotation and glow with expected values. The fixture's node starts off the
 * origin, so a result that ignores the starting place shows. One animator plays many
 * configurations in turn, so each `Play` must also leave nothing of the previous one behind.
 */
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "features/ar/motion/FollowCameraCenter.h"
#include "features/ar/motion/OscillatingMovement.h"
#include "features/ar/motion/Rotators.h"
#include "features/ar/procedures/NodeAnimationController.h"
#include "features/ar_procedures/SpaceTest.h"

using namespace Tillora;
using namespace Testing;
using enum AnimationType;

namespace {

class Motion : public SpaceTest {
protected:
    // Declared before `animator`, whose initializer uses it.
    Engine::Transform* node = Place({1, 0, 0});
    NodeAnimationController* animator = node->AddComponent<NodeAnimationController>();
};

} // namespace

TEST_F(Motion, EachStepAnimationIsWhereItShouldBe)
{
    constexpr auto Linear = AnimationEasing::Linear;
    // The defaults below are the rest pose, so a case names only what should differ from it.
    // Example: a linear Yoyo of distance 2 with one-second passes is, at 5.25 s, a quarter into
    // its sixth pass, which runs backward, so y is 0.75 * 2 = 1.5.
    const struct {
        AnimationConfig config;
        // Time since `Play`, turned into frames at 60 a second. A repeat count shares the
        // duration: three rounds in 2 s take 2/3 s each, so 1.25 s is 7/8 through the second
        // round, and a scale that rises to 2 and returns is at 1.25.
        double seconds;
        // With the default easing, a Translate of 2 has moved 0.25 after a quarter of its second;
        // linear easing would give 0.5.
        QVector3D position{1, 0, 0};
        float scale = 1;
        float yaw = 0;
    } cases[] = {
        {.config = {.type = Rotate, .easing = Linear, .angle = 540}, .seconds = 0.5, .yaw = 270},
        {{.type = Translate, .distance = 2}, 0.25, {1, 0.25f, 0}},
        {{.type = Translate, .delay = 1, .easing = Linear, .axis = AnimationAxis::Z, .distance = 2}, 1.5, {1, 0, 1}},
        {{.type = Translate, .easing = Linear, .loop = AnimationLoopMode::Yoyo, .distance = 2}, 5.25, {1, 1.5f, 0}},
        {.config = {.type = Scale, .duration = 2, .scaleFactor = 1.5f}, .seconds = 1, .scale = 1.5f},
        {.config = {.type = Scale, .duration = 2, .scaleFactor = 1.5f}, .seconds = 3},
        {.config = {.type = Scale,
                    .duration = 2,
                    .easing = Linear,
                    .loop = AnimationLoopMode::Loop,
                    .repeatCount = 3,
                    .scaleFactor = 2},
         .seconds = 1.25,
         .scale = 1.25f},
        {.config = {.type = Pulse}, .seconds = 0.5, .scale = 1.2f},
        {{.type = Shake, .duration = 2}, 0.1, {1.01f, 0, 0}},
        {{.type = Shake}, 1.5},
        {{.type = Bounce, .loop = AnimationLoopMode::Loop, .height = 1}, 2.2, {1, 0.75f, 0}},
        {{.type = Translate, .duration = 0, .loop = AnimationLoopMode::Loop, .distance = 1}, 0.1, {1, 1, 0}},
        {{.type = Bounce, .loop = AnimationLoopMode::Yoyo, .repeatCount = 2, .height = 0.15f}, 2.5},
        {.config = {.type = Scale, .duration = 0, .scaleFactor = 1.5f}, .seconds = 0.1},
        {.config = {.type = Pulse, .duration = -1}, .seconds = 0.1},
        // Kinds of a newer editor add nothing.
        {{.type = AnimationType(7), .distance = 2}, 0.5},
        {{.type = Translate, .loop = AnimationLoopMode(-1), .distance = 2}, 0.5},
        {{.type = Translate, .axis = AnimationAxis(-1), .distance = 2}, 0.5},
    };
    for (int index = 0; const auto& each : cases) {
        SCOPED_TRACE(index++);
        animator->Play({{}, {each.config}});
        Frames(qRound(each.seconds * 60));
        EXPECT_THAT(node->LocalPosition(), IsNear(each.position));
        EXPECT_NEAR(node->LocalScale().x(), each.scale, 1e-3);
        EXPECT_THAT(node->LocalRotation(), TurnsLike(Engine::Euler(0, each.yaw, 0)));
    }
    animator->Play({});
    Frames(5);
    EXPECT_THAT(node->LocalPosition(), IsAt(1, 0, 0));
}

TEST_F(Motion, AHighlightGlowsOnItsOwnPartOnlyAndEndsWithItsController)
{
    const auto shared = Engine::Material::Lit(Qt::gray);
    auto* renderer = node->CreateChild<Engine::Transform>()->AddComponent<Engine::MeshRenderer>();
    renderer->SetMaterial(shared);
    const auto glow = [](const Engine::Material& material) { return material.Get<QColor>("_EmissionColor").name(); };

    animator->Play({{AnimationConfig{.type = Highlight, .color = "#FF5630"}},
                    {AnimationConfig{.type = Translate, .distance = 1}}});
    // Half way, the glow has its full colour. After the whole second it is gone, while the
    // translation that ran alongside stays at its end.
    Frames(30);
    EXPECT_EQ(glow(renderer->OwnMaterial()), "#ff5630");
    EXPECT_EQ(glow(*shared), "#000000");
    Frames(30);
    EXPECT_EQ(glow(renderer->OwnMaterial()), "#000000");
    EXPECT_THAT(node->LocalPosition(), IsAt(1, 1, 0));

    // A highlight of zero length must not leave its glow on.
    animator->Play({{AnimationConfig{.type = Highlight, .duration = 0, .color = "#FF5630"}}});
    Frames(2);
    EXPECT_EQ(glow(renderer->OwnMaterial()), "#000000");
    animator->Destroy();
    EXPECT_THAT(node->LocalPosition(), IsAt(1, 0, 0));
}

TEST_F(Motion, HelpersFollowSpinAndSwing)
{
    auto* follower = Place();
    follower->AddComponent<FollowCameraCenter>();
    Frames();
    // One frame covers 8/60 of the way to a point 0.8 ahead of the camera, and the node faces back
    // towards the camera.
    EXPECT_THAT(follower->Position(), IsAt(0, 0, 0.8f * 8 / 60));
    EXPECT_THAT(follower->Forward(), IsAt(0, 0, -1));

    auto* spinner = Place();
    spinner->AddComponent<LoopRotate>();
    // Without the loop the swing ends after one period: at 2 radians a second that is pi, about
    // 3.14 s. After 3.5 s in all the node is therefore back at its start and not at 0.25 * sin(7).
    node->AddComponent<OscillatingMovement>()->loop = false;
    Frames(60);
    EXPECT_THAT(spinner->Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(node->Position(), IsAt(1, 0, 0.25f * std::sin(2.0f)));
    Advance(2.5);
    EXPECT_THAT(node->Position(), IsAt(1, 0, 0));
}
