/*
 * Drives the developer pages for a 3D model, for highlights and for the procedure loader, and
 * compares their labels with the scene behind them. The model test also casts a ray and reads the
 * demo object, since a label alone cannot show where an element stands. The refusal test depends
 * on the order in which its faults are added and released.
 */
#include "devpages/scene3d/ModelDemo.h"
#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/view/SceneView.h"
#include "journeys/support/Journey.h"

namespace Tillora {

using Scene3DTour = Testing::Journey;

TEST_F(Scene3DTour, TheGreenhouseWithOneElementOutlinedAndOneHidden)
{
    OpenDeveloperPage("3D: a model");
    See("Hidden: 1");
    See("Outlined: *");
    Screenshots("3d-model");

    // The tank stands at (3.2, -9.2) in the file, whose Z is the opposite of ours.
    const Ref demo = Find<ModelDemo>();
    // The ray starts at height 2 and goes straight down at z = 9.2, the file's -9.2 turned round.
    // A hit near 1.6 is the top of the tank; a mirrored model would have something else, or
    // nothing, under that point.
    const auto tank = Engine::Physics::Raycast({{3.2F, 2, 9.2F}, -Engine::Axis::Up}).value();
    EXPECT_NEAR(tank.point.y(), 1.6, 0.1);

    const auto* view = demo->orbit->camera->View();
    const QPoint middle = view->mapToScene(view->boundingRect().center()).toPoint();
    const QString first = demo->OutlinedName();
    Tap("Hide");
    See("Hidden: 2");
    Tap("Show all");
    TapAt(middle);
    See("Outlined: *");
    // The pattern "Outlined: *" fits any name, so only this comparison shows that the tap outlined
    // another element.
    EXPECT_NE(demo->OutlinedName(), first);

    Drag(middle, middle + QPoint(150, -40));
    Wheel(middle, 4);
    Screenshots("3d-model-turned");
    EXPECT_LT(view->BatchCount(), 40);

    Press(Qt::Key_Escape);
    See("Developer pages");
    // Nothing of the model may stay enabled for ray casts once its page has closed.
    EXPECT_TRUE(Engine::Collider::Enabled().empty());
}

TEST_F(Scene3DTour, HighlightsAndMarkers)
{
    OpenDeveloperPage("3D: highlights and markers");
    Tap("Punch");
    Tap("Highlights on");
    See("Highlights off");
    Screenshots("3d-highlights");
    Tap("Highlights off");
    Tap("Toggle marker");
    Screenshots("3d-highlights-off");
}

TEST_F(Scene3DTour, TheProcedureLoader)
{
    OpenDeveloperPage("Procedure loader");
    Tap("Load procedures");
    See("Replace the pump filter");
    WaitUntilLoaded();
    Screenshots("procedure-loader");
}

using ProcedureLoader = Testing::Journey;

// The procedures of the first space come; then the steps of its procedure are refused.
TEST_F(ProcedureLoader, RefusedStepsAreToldAndNeverReadAsNoProcedures)
{
    OpenDeveloperPage("Procedure loader");
    sandbox.AddFault({.operation = "RetrieveSceneData", .hold = true});
    Tap("Load procedures");
    WaitUntil("the held request", [this] { return sandbox.HeldCount() == 1; });
    // The held request has already taken the first fault, so this one is left for the request that
    // follows it, the one for the steps.
    sandbox.AddFault({.operation = "RetrieveSceneData", .error = "The procedure was deleted"});
    sandbox.Release();
    See("Not all procedures could be loaded.");
    See("Replace the pump filter");
    See("• Its steps could not be loaded");
    SeeNo("No procedures");
    WaitUntilLoaded();
    Screenshot("procedure-loader-refused");

    Tap("Load procedures");
    See("• Switch off the motor*");
    SeeNo("Not all procedures could be loaded.");
    SeeNo("• Its steps could not be loaded");
}

} // namespace Tillora
