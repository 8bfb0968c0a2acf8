/*
 * Tests the manipulator from request or touch to the resulting object: selecting, editing by
 * gesture, ending an edit, deleting, shifting by the settings view and highlighting. Requests
 * travel through static events, and the manipulator answers with a state and a selected object.
 * During an edit the object's content is hidden on a layer of its own and a node named HoloTwin is
 * shown, which has to be gone once editing ends.
 */
#include "features/ar/manipulation/ManipulationScene.h"
#include "features/ar/manipulation/controls/PlacementSettingsView.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace Tillora {
namespace {

using Requests = SceneObjectARManipulationEvents;

struct Manipulator : ManipulationScene {
    // Takes the request path, which selects the new object and starts editing, unlike Place. The
    // frame lets the object reach the surface before it is returned.
    SceneObject* StartPlacing() const
    {
        Requests::OnSpawnObjectPrefabRequest.Raise(Box());
        Frames();
        return manipulator->SelectedObject();
    }

    static int Twins()
    {
        int count = 0;
        Node::Root()->Visit([&count](const Node& node) { count += node.Name() == "HoloTwin"; });
        return count;
    }

    static QString LayerOf(const SceneObject* object)
    {
        return Layers::NameOf(ContentOf(object)->GetTransform()->Layer());
    }
};

TEST_F(Manipulator, TapsSelectAndDeselectUnlessItIsOff)
{
    std::vector<State> states;
    manipulator->OnNewManipulationState.Add(manipulator.Get(), [&](State state) { states.push_back(state); });
    auto* object = Place();
    TapAt({});
    EXPECT_EQ(manipulator->SelectedObject(), object);
    // The box is 0.6 deep and centred, so it ends at z = 0.3 and this tap falls beside it.
    TapAt({0, 0, 0.8F});
    EXPECT_FALSE(manipulator->SelectedObject());

    Requests::OnManipulationDisableRequest.Raise();
    TapAt({});
    Requests::OnManipulationEnableRequest.Raise();
    Requests::OnManipulationEnableRequest.Raise();
    // The tap made while disabled adds no state, and enabling a second time is not announced
    // again.
    EXPECT_THAT(states, ElementsAre(State::Selected, State::Enabled, State::Disabled, State::Enabled));
}

TEST_F(Manipulator, GesturesAddUpWhileEditingAndDoNothingAfterwards)
{
    manipulator->scaleSpeed = 2;
    const auto* transform = StartPlacing()->GetTransform();
    Gesture(100, 30);
    Gesture(100, 30);
    // A ratio of 1.5 is 0.5 above 1, which speed 2 doubles, so the scale goes from 1 to 2. The two
    // twists of 30 degrees before it add up to 60, with the opposite sign about y.
    Gesture(150, 0);
    EXPECT_THAT(transform->Rotation(), TurnsLike(Euler(0, -60, 0)));
    EXPECT_THAT(transform->LocalScale(), IsAt(2, 2, 2));
    // By the same sum a ratio of 0.1 gives 1 - 0.9 * 2 = -0.8, which would turn the object inside
    // out; the scale stops at 0.1.
    Gesture(10, 0);
    EXPECT_THAT(transform->LocalScale(), IsAt(0.1, 0.1, 0.1)) << "never through zero";

    manipulator->ConfirmSceneObjectPlacement();
    Gesture(200, 0);
    EXPECT_THAT(transform->LocalScale(), IsAt(0.1, 0.1, 0.1));
}

TEST_F(Manipulator, AGestureThatWasCutShortLeavesNothingForTheNextObject)
{
    StartPlacing();
    Gesture(300, 0);
    PressTwo();
    MoveSecond(150, 0);
    // Confirming while two fingers are still down leaves a gesture at 1.5. Neither that nor the
    // first object's scale of 3 may reach the next object, which has to go from 1 to exactly 2.
    manipulator->ConfirmSceneObjectPlacement();
    LiftAll();

    const auto* next = StartPlacing()->GetTransform();
    Gesture(200, 0);
    EXPECT_THAT(next->LocalScale(), IsAt(2, 2, 2));
}

TEST_F(Manipulator, HoweverEditingEndsTheObjectIsSetDownAndShows)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"confirm", [this] { manipulator->ConfirmSceneObjectPlacement(); }},
        {"cancel", [this] { manipulator->DeselectSceneObjectPlacementTap(); }},
        {"another model", [this] { StartPlacing(); }},
        {"switch off", [] { Requests::OnManipulationDisableRequest.Raise(); }},
    };
    float x = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        const auto* object = StartPlacing();
        Requests::OnObjectEditRequest.Raise();
        // Each round moves the camera one metre on, so the place where the object is set down
        // belongs to that round.
        interactor->arCamera->GetTransform()->SetPosition({++x, 2, 0});
        Frames();
        EXPECT_EQ(Twins(), 1);
        EXPECT_EQ(LayerOf(object), "SceneObjectPlacementHidden");

        end();
        // Compares a count with a condition: one twin if editing goes on, none if not. It goes on
        // when another model is started, since that one has a twin of its own.
        EXPECT_EQ(Twins(), manipulator->GetManipulationState() == State::Editing);
        EXPECT_EQ(object->GetNode()->Parent(), manipulator->objectPlacement->GetNode());
        EXPECT_THAT(object->GetTransform()->Position(), IsAt(x, 0, 0));
        EXPECT_EQ(LayerOf(object), "SceneObjectPlacement");
    }
}

TEST_F(Manipulator, DeletingBeforeASurfaceIsFoundLeavesNothing)
{
    provider->SetPlanes({});
    StartPlacing();
    Requests::OnObjectDeleteRequest.Raise();
    EXPECT_EQ(manipulator->GetManipulationState(), State::Enabled);
    EXPECT_TRUE(manipulator->objectPlacement->GetAllPlacedObjects().empty());
    EXPECT_EQ(Twins(), 0);
}

TEST_F(Manipulator, TheSettingsShiftTheContentAndItsColliderWithIt)
{
    const auto* object = StartPlacing();
    auto* settings = Spawn<PlacementSettingsView>();
    for (int press = 0; press < 3; ++press)
        settings->OnAdjustOffsetButton(0.05F);
    settings->OnPivotToggleChanged(PlacementSettingsView::FrontToggle);
    EXPECT_EQ(settings->OffsetText(), "15.00cm");

    // Init sets the displayed offset back to zero but leaves the content where it is, as the
    // bounds below still show the shift.
    settings->Init();
    EXPECT_EQ(settings->OffsetText(), "0.00cm");
    for (const Bounds& bounds : {ContentOf(object)->GetContentBounds(), object->ObjectCollider->WorldBounds()}) {
        // Turned on its front side, the box is 0.6 high and 0.4 deep. Three presses of 0.05 lift
        // it by 0.15, so it spans 0.15 to 0.75.
        EXPECT_THAT(bounds.Min(), IsAt(-0.1, 0.15, -0.2));
        EXPECT_THAT(bounds.Max(), IsAt(0.1, 0.75, 0.2));
    }
}

TEST_F(Manipulator, TheWireFrameTurnsAndScalesWithTheObject)
{
    const auto shownLines = [] {
        auto lines = Node::Root()->GetComponentsInChildren<LineRenderer>();
        std::erase_if(lines, std::not_fn(&Component::IsActiveAndEnabled));
        return lines;
    };
    auto* object = Place();
    manipulator->SetObjectSelected(object);
    object->GetTransform()->SetLocal({1, 0, 0}, Euler(0, 90, 0), {2, 2, 2});
    Frames();
    ASSERT_EQ(shownLines().size(), 12U);
    // Doubled and turned by 90 degrees, the box has half sizes 0.6, 0.4 and 0.2 around (1, 0.4,
    // 0). The frame is a tenth larger, 0.66, 0.44 and 0.22, so x starts at 1 - 0.66 = 0.34 and y
    // at 0.4 - 0.44 = -0.04.
    EXPECT_THAT(shownLines()[0]->Points(), ElementsAre(IsAt(0.34, -0.04, 0.22), IsAt(0.34, -0.04, -0.22)));
    EXPECT_THAT(shownLines()[10]->Points(), ElementsAre(IsAt(1.66, -0.04, -0.22), IsAt(1.66, 0.84, -0.22)));
    manipulator->UnSelectObject();
    EXPECT_TRUE(shownLines().empty());
}

TEST_F(Manipulator, TheBoxFitsAScaledObjectAndOutlivesADeletedOne)
{
    auto* highlighter = Spawn<PrefabARHighlighter>();
    highlighter->boundingCubeHighlightPrefab = Primitive::Create(Primitive::Shape::Cube, Node::Root());
    manipulator->highlighter = highlighter;
    manipulator->SetObjectSelected(Place());
    // The highlight box is in use on this object when it is deleted, and must still be there for
    // the next one.
    manipulator->DestroyObjectSelected();

    auto* object = Place();
    object->GetTransform()->SetLocal({}, Euler(0, 90, 0), {2, 2, 2});
    manipulator->SetObjectSelected(object);
    const auto* box = ContentOf(object)->GetNode()->Parent()->FindChild("Cube");
    ASSERT_TRUE(box);
    // Unlike the wire frame, this box has no margin: half of the doubled 0.6 depth lies along x
    // after the turn.
    EXPECT_THAT(RendererBoundsOf(*box)->Max(), IsAt(0.6, 0.8, 0.2));
}

} // namespace
} // namespace Tillora
