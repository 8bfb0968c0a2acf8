/*
 * Walks the "Procedure in AR" page by taps, camera poses and scripted backend faults, and checks
 * the texts on screen together with the scene objects behind them. The tests begin with Open(),
 * which leaves the eye before the pump on the first step; a fault for the page's media has to be
 * added before it, since the page asks for them on opening. In LookAt the target comes first and
 * the eye second.
 */
#include "ProcedureJourney.h"
#include "devpages/procedures/ProcedureDemo.h"
#include "engine/scene3d/drawing/TextLabel.h"
#include "features/ar/guides/ARLazyFollowTrail.h"
#include "features/ar/procedures/ARObjectClickHandler.h"
#include "placement/procedures/SceneObjectsNetworkingManager.h"

namespace Tillora {

using ProcedureTour = ProcedureJourney;

TEST_F(ProcedureTour, StepsAnimateTheirPartsAndShowTheirMedia)
{
    Open();
    See("walkthrough.mp4");
    Screenshots("procedure-step");
    Tap("Instructions");
    for (const char* text : {"Replace the pump filter", "20 minutes", "• Gloves", "Wet floor", "Spare cartridges"})
        See(text);
    Screenshot("procedure-instructions");
    Press(Qt::Key_Escape);

    Tap("Next step");
    Tap("tomato-rows.jpg");
    See("Full-size picture");
    Tap("Close viewer");

    // The rest position is noted before the step that moves the filter, so that both its rise and
    // its return can be measured against it.
    const auto* filter = Find<ProcedureDemo>()->Part("Filter");
    const QVector3D rest = filter->Position();
    EXPECT_LT(InWorld(rest).distanceToPoint({2, 0.47f, -9.2f}), 0.01);
    Tap("Next step");
    Tap("Next step");
    See("Swap the cartridge");
    WaitUntil("the filter to rise", [&] { return filter->Position().y() > rest.y() + 0.25f; });
    Snapshot("procedure-animation");
    Tap("Next step");
    // Compared exactly and without a wait: leaving the step has to put the part back on the very
    // spot it rose from.
    EXPECT_EQ(filter->Position(), rest);
    Tap("Next step");
    Tap("Next step");
    // "Next step" has been tapped six times since step 1, and 1 + 6 = 7.
    See("7 of 8");
    Screenshot("procedure-highlight");
}

TEST_F(ProcedureTour, AStepWhoseMediaAreRefusedSaysSo)
{
    SceneObjectsNetworkingManager::ClearMediaCache(); // the process keeps what an earlier journey loaded
    sandbox.AddFault({.operation = "RetrieveSceneObjects", .error = "The media are not shared with you"});
    Open();
    See("The step's media could not be loaded.");
    SeeNo("walkthrough.mp4");
    Screenshot("procedure-step-media-refused");

    // Leaving the step and coming back makes it ask for its media again. The fault is spent by
    // then, so the media arrive and the notice must go.
    Tap("Next step");
    Tap("Previous step");
    See("walkthrough.mp4");
    SeeNo("The step's media could not be loaded.");
}

TEST_F(ProcedureTour, GuidesPanelsAndIndicatorsLeadToTheMachine)
{
    Open();
    const QVector3D badge = InWorld(Find<ProcedureDemo>()->Part("Housing")->Position()) + QVector3D(0, 0.75f, 0);
    // The returned check keeps its own copy of the text, because the parameter is gone when the
    // check runs. It collects the labels anew on each call, so it also finds a panel that opens
    // while it is being waited for.
    const auto panelReads = [](const QString& text) {
        return [text] {
            const auto labels = Node::Root()->GetComponentsInChildren<Engine::TextLabel>();
            return std::ranges::any_of(labels, [&](const auto* label) { return label->Text().startsWith(text); });
        };
    };
    See("walkthrough.mp4");
    TapPoint(badge);
    WaitUntil("the panel", panelReads("Spare cartridges"));
    TapPoint(badge + QVector3D(0, 0.3f, 0));
    WaitUntil("the description", panelReads("They are on the table"));
    Screenshot("procedure-info-panel");

    // The view turns to x = -3 while the pump stands at x = 1.8, so the machine leaves the picture
    // and the indicators have to count what is missing.
    LookAt({-3, 1.2f, -9}, {0, 1.6f, -5});
    See("2 out of view");
    Screenshot("procedure-indicators");

    LookAt({0.8f, 1, -9}, {0, 1.6f, -4});
    SeeNo("* out of view");
    Choose({"Both"});
    WaitUntil("dots", [] { return Find<ARLazyFollowTrail>()->NumberOfDots() > 0; });
    Screenshot("procedure-guide-dots");
    Choose({"Dashes", "Machine"});
    Screenshot("procedure-guide-dashes");
    Choose({"Trail", "Part"});
    Screenshot("procedure-guide-trail");
    Tap("Visuals");
    Screenshot("procedure-visuals");
}

TEST_F(ProcedureTour, ABenchHidesThePumpAndItsZoneRaisesTheAlarm)
{
    Open();
    Choose({"Occlusion check"});
    See("Motor is not Occluded. Ratio: 0 %");
    // From z = -7.3 nothing stood between the eye and the motor; from z = -3.5 the bench does, and
    // the ratio goes from 0 to 100 %.
    LookAt(Pump, {1.8f, 1.6f, -3.5f});
    See("Motor is Occluded. Ratio: 100 %");
    Screenshot("procedure-occlusion");

    const auto stepIn = [this] {
        LookAt(Pump, {0.9f, 1.6f, -8.7f});
        WaitUntil("the alarm", AlarmSounds);
        See("Keep clear until the motor is isolated.");
    };
    stepIn();
    Screenshot("procedure-hazard");
    LookAt(Pump, BeforeThePump);
    SeeNo("Live motor");
    EXPECT_FALSE(AlarmSounds());

    // Enters the zone a second time, so that the page closes while the alarm sounds. Leaving the
    // page has to silence it just as stepping back did.
    stepIn();
    Press(Qt::Key_Escape);
    See("Developer pages");
    SeeNo("Live motor");
    EXPECT_FALSE(AlarmSounds());
}

} // namespace Tillora
