/*
 * Builds small node trees and checks world poses, matrices, cloning, bounds, projection, ray
 * casts, tweens and the highlight effect. Scales with negative factors recur, because a mirror
 * makes it harder to separate rotation from scale. Most queries follow straight on a change with
 * no frame in between, so poses, bounds and colliders have to be up to date at once; the tests of
 * the tween and the effect advance time themselves.
 */
#include "Follower.h"
#include "engine/scene3d/TransformTween.h"
#include "engine/scene3d/drawing/HighlightEffect.h"
#include "engine/scene3d/drawing/LineRenderer.h"
#include "engine/scene3d/drawing/MeshRenderer.h"
#include "engine/scene3d/physics/Collider.h"
#include "engine/scene3d/view/Camera.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

using namespace Engine;
using namespace Testing;

namespace {

struct Transforms : RuntimeTest {
    static Transform* Make(Node* parent = Node::Root()) { return parent->CreateChild<Transform>(); }
};

TEST_F(Transforms, WorldPosesHoldUnderMirrors)
{
    // The last scale has two negative factors, which amounts to a half turn about Y and no mirror,
    // yet LossyScale() has to give back its signs.
    for (const QVector3D scale : {QVector3D(2, 2, 2), QVector3D(1, 1, -1), QVector3D(-2, 2, 2), QVector3D(-1, 1, -1)}) {
        auto* parent = Make();
        parent->SetLocal({1, 2, 3}, Euler(10, 70, 20), scale);
        auto* child = Make(Make(parent));
        child->SetPositionAndRotation({4, 5, 6}, Euler(30, 40, 50));
        EXPECT_THAT(child->Position(), IsAt(4, 5, 6));
        EXPECT_THAT(child->Rotation(), TurnsLike(Euler(30, 40, 50)));
        EXPECT_THAT(child->LossyScale(), IsNear(scale));

        const QVector3D corner = child->TransformPoint({1, 2, 3});
        // The child goes to the root and then back under the parent, so the parent's later move
        // still carries it: x goes from 1 to 2 for the parent and from 4 to 5 for the child.
        for (Node* newParent : std::initializer_list<Node*>{Node::Root(), parent}) {
            child->SetParentKeepingWorldPose(newParent);
            EXPECT_THAT(child->TransformPoint({1, 2, 3}), IsNear(corner));
        }

        parent->SetLocalPosition({2, 2, 3});
        EXPECT_THAT(child->Position(), IsAt(5, 5, 6));
    }
}

TEST_F(Transforms, TheFrameIsLeftHanded)
{
    auto* node = Make();
    node->SetLocalEulerAngles({0, 90, 0});
    EXPECT_THAT(node->Forward(), IsAt(1, 0, 0));
    node->SetLocalEulerAngles({90, 0, 0});
    EXPECT_THAT(node->Forward(), IsAt(0, -1, 0));
    node->LookAt({-5, 0, 0});
    EXPECT_THAT(node->Right(), IsAt(0, 0, 1));
    EXPECT_THAT(node->EulerAngles(), IsAt(0, 270, 0));
}

TEST_F(Transforms, AMirroringMatrixSurvivesBeingTakenApart)
{
    const QMatrix4x4 matrix = TRS({1, 2, 3}, Euler(20, 30, 40), {2, 3, -4});
    auto* node = Make();
    node->SetLocalMatrix(matrix);
    // Compares a mapped point and not the parts, since a mirroring matrix can be split into
    // rotation and scale in several ways, with the negative factor on another axis.
    EXPECT_THAT(node->TransformPoint({1, 1, 1}), IsNear(matrix.map(QVector3D(1, 1, 1))));
}

TEST_F(Transforms, ACopyOfADeclaredTemplateHasItsOwnPartsAndSharesMeshes)
{
    qmlRegisterType<Follower>("Test", 1, 0, "Follower");
    auto* scene = LoadQml(R"(
        import QtQuick; import Tillora.Runtime; import Tillora.Scene3D; import Test
        Panel {
            Node3D { id: other; name: "Other" }
            Node3D {
                name: "Template"; active: false; layer: "Markers"; position: Qt.vector3d(0, 1, 0)
                Follower { property int extra; inside: pin; outside: other; label: caption; speed: 3 }
                Node3D {
                    id: pin; name: "Pin"
                    MeshRenderer { shape: Primitive.Cone; color: "red" }
                    BoxCollider { size: Qt.vector3d(2, 2, 2) }
                }
                Node3D { TextLabel { id: caption; text: "<b>Pump</b>" } }
            }
        })");
    auto* original = Transform::Of(scene->FindChild("Template"));
    auto* copy = original->Clone(scene);
    // The copy is as inactive as its template, so its collider can't be hit before
    // SetActive(true).
    EXPECT_FALSE(Physics::Raycast({{0, 1, -5}}));
    copy->SetActive(true);

    const auto* follower = copy->GetComponent<Follower>();
    // A reference into the template is redirected to the matching part of the copy, while one to a
    // node outside it stays as it is.
    EXPECT_EQ(follower->inside, copy->FindChild("Pin"));
    EXPECT_EQ(follower->outside, scene->FindChild("Other"));
    EXPECT_EQ(follower->label, copy->GetComponentInChildren<TextLabel>());
    EXPECT_EQ(follower->label->Text(), "<b>Pump</b>");
    EXPECT_EQ(follower->speed, 3);
    EXPECT_EQ(copy->Layer(), Layers::Find("Markers"));
    EXPECT_THAT(Physics::Raycast({{0, 1, -5}}).value().point, IsAt(0, 1, -1));

    auto* renderer = copy->GetComponentInChildren<MeshRenderer>();
    const auto* first = original->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(renderer->GetMesh(), first->GetMesh());
    EXPECT_EQ(renderer->Materials(), first->Materials());
    // OwnMaterial() first gives this renderer a material of its own; colouring the shared one
    // would turn the template blue too.
    renderer->OwnMaterial().SetColor(Qt::blue);
    EXPECT_EQ(first->Color(), QColor(Qt::red));
}

TEST_F(Transforms, BoundsLeaveOutHiddenPartsAndFollowLines)
{
    auto* root = Make();
    root->SetLocal({10, 0, 0}, {}, {1, 1, -2});
    Primitive::Create(Primitive::Shape::Cube, root)->SetLocalPosition({0, 0, 1});
    auto* far = Primitive::Create(Primitive::Shape::Sphere, root);
    far->SetLocalPosition({50, 0, 0});
    far->SetActive(false);
    // The cube's local z of 1 becomes 1 * -2 = -2, and its depth 2. The inactive sphere at local x
    // = 50 would stretch the box if it counted.
    EXPECT_THAT(RendererBoundsOf(*root)->center, IsAt(10, 0, -2));
    EXPECT_THAT(RendererBoundsOf(*root)->Size(), IsAt(1, 1, 2));

    auto* line = Make(root)->AddComponent<LineRenderer>();
    line->SetStyle({.startWidth = 0.2F, .endWidth = 0.2F, .capVertices = 4});
    // The points are world positions, unmoved by the root at x = 10. The repeated first point
    // makes a segment of no length, and half the width is added all round, caps included: 3 + 0.1
    // = 3.1.
    line->SetPoints({{0, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    EXPECT_THAT(line->WorldBounds().Max(), IsAt(0.1, 3.1, 0.1));
}

TEST_F(Transforms, ScreenRaysAndProjectionsAgree)
{
    auto* camera = Make()->AddComponent<Camera>();
    camera->SetScreenSize({400, 200});
    camera->SetFieldOfView(90);
    // The field of view is vertical: with 90 degrees, half the height at depth 2 is 2 units or 100
    // pixels. At 50 pixels a unit, (2, 1) lands at (200 + 100, 100 + 50).
    EXPECT_THAT(camera->WorldToScreenPoint({2, 1, 2}), IsAt(300, 150, 2));

    camera->GetTransform()->SetLocal({1, 2, 3}, Euler(20, 130, 5));
    const QVector3D seen = camera->WorldToScreenPoint(camera->ScreenPointToRay({30, 170}).PointAt(7));
    EXPECT_THAT(seen * QVector3D(1, 1, 0), IsAt(30, 170, 0));
}

TEST_F(Transforms, RaysFindTheNearestSurfaceOnTheirLayersUnderMirrors)
{
    using enum Primitive::Shape;
    for (const auto shape : {Cube, Sphere, Cylinder}) {
        auto* mirror = Make();
        mirror->SetLocalScale({1, 1, -2});
        auto* near = Primitive::Create(shape, mirror);
        auto* far = Primitive::Create(shape, mirror);
        near->SetLocalPosition({0, 0, -2});
        far->SetLocalPosition({0, 0, -4});

        // The mirror's scale puts the near shape at z = -2 * -2 = 4 with a half depth of 1, so its
        // surface is at 3. The distance is in world units, although the direction has a length of
        // 9.
        const auto hit = Physics::Raycast({{}, {0, 0, 9}}).value();
        EXPECT_EQ(hit.transform, near);
        EXPECT_NEAR(hit.distance, 3, 1e-3);
        EXPECT_LT(hit.normal.z(), -0.95F);
        EXPECT_FALSE(Physics::Raycast({}, 2.9F));
        EXPECT_FALSE(Physics::Raycast({{0.51F, 0, 0}}));

        // The default mask leaves this layer out, so the ray goes on to the far shape; Layers::All
        // finds the near one again.
        near->SetLayer(Layers::IgnoreRaycast);
        EXPECT_EQ(Physics::Raycast({}).value().transform, far);
        mirror->SetLocalPosition({5, 0, 0});
        EXPECT_EQ(Physics::Raycast({{5, 0, 0}}, 100, Layers::All).value().transform, near);
        far->SetActive(false);
        EXPECT_FALSE(Physics::Raycast({{5, 0, 0}}));
        mirror->Destroy();
    }
}

TEST_F(Transforms, AMeshColliderLetsRaysThroughItsHoles)
{
    Primitive::Create(Primitive::Shape::Ring, Node::Root())->SetLocalPosition({0, 0, 2});
    // The ray along the axis goes through the hole. Off the axis the ring is hit from either side,
    // with the normal facing back along the ray.
    EXPECT_FALSE(Physics::Raycast({}));
    EXPECT_THAT(Physics::Raycast({{0.45F, 0.02F, 0}}).value().normal, IsAt(0, 0, -1));
    EXPECT_THAT(Physics::Raycast({{0.45F, 0.02F, 4}, {0, 0, -1}}).value().normal, IsAt(0, 0, 1));
}

TEST_F(Transforms, AnEulerTweenGoesTheWholeWay)
{
    auto* node = Make();
    // 0 and 360 degrees are the same rotation, so a tween between the two rotations wouldn't move;
    // the angles themselves have to be interpolated. A quarter of the time gives 90, and the 7
    // degrees of tolerance are about 0.02 s of turning.
    TransformTween::LocalEulerAngles(node, {0, 360, 0}, 1).SetEase(QEasingCurve::Linear);
    Advance(0.25);
    EXPECT_NEAR(node->EulerAngles().y(), 90, 7);
    Tween::KillAll(node);
    Advance(0.25);
    EXPECT_NEAR(node->EulerAngles().y(), 90, 7);
}

TEST_F(Transforms, AHighlightsTargetRingLiesOnTheGroundWhileItLasts)
{
    Primitive::Create(Primitive::Shape::Cube, Node::Root());
    auto* effect = Make()->AddComponent<HighlightEffect>();
    effect->GetTransform()->SetLocalPosition({0, 3, 0});
    effect->target = {.enabled = true, .alignToGround = true};
    effect->SetHighlighted(true);
    Advance(1);
    const Ref ring = Transform::Of(Node::Root()->FindChild("HighlightTarget"));
    // The cube's top is at 0.5 and the ring lies 0.01 above it, although the effect itself is at y
    // = 3.
    EXPECT_THAT(ring->Position(), IsAt(0, 0.51, 0));
    EXPECT_FLOAT_EQ(ring->LocalScale().x(), effect->target.endScale);
    effect->SetHighlighted(false);
    // The Ref is null straight after the call, with no frame in between.
    EXPECT_FALSE(ring);
}

} // namespace
