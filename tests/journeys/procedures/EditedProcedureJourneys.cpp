/*
 * Edits the stored items of a procedure before opening it, and checks how the AR view copes with
 * parts and hazard zones that are missing or incomplete. The helpers read the scene's nodes
 * directly, since a floating part or a zone cannot be found by its text.
 */
#include "ProcedureJourney.h"
#include "features/ar/hazards/HLPTargetGameObjectWrapper.h"
#include "features/ar/motion/FollowCameraCenter.h"

namespace Tillora {
namespace {

/// The copy that floats in front of the camera under "Part": the name of its part, or nothing.
QString FloatingPart()
{
    const auto children = ProcedureJourney::Find<ARModelManager>()->model1->Children();
    return children.empty() ? QString() : children.front()->Name();
}

// Null when no zone has this title, which serves both for waiting until a zone appears and for
// proving that one was refused.
HLPTargetGameObjectWrapper* Zone(const QString& title)
{
    const auto zones = Node::Root()->GetComponentsInChildren<HLPTargetGameObjectWrapper>();
    const auto found = std::ranges::find(zones, title, &HLPTargetGameObjectWrapper::notificationTitle);
    return found == zones.end() ? nullptr : *found;
}

// Drops the height, so that distances are measured along the floor.
QVector3D Flat(QVector3D point)
{
    point.setY(0);
    return point;
}

} // namespace

TEST_F(ProcedureJourney, WhatFloatsIsThePartOfTheStepShownOrNothing)
{
    // Two ways to have no part: an empty id, and an id that the model does not contain. Both must
    // clear what the step before left floating.
    ChangeItems([](boost::json::object& metadata) {
        if (metadata.at("title") == "Close the valve")
            metadata["nodeID"] = "";
        if (metadata.at("title") == "Lift off the cap")
            metadata["nodeID"] = "Lid"; // the model has none
    });
    Open();
    Choose({"Part"});
    WaitUntil("the motor to float", [] { return FloatingPart() == "Motor"; });
    Tap("Next step");
    See("Close the valve");
    EXPECT_EQ(FloatingPart(), QString());
    Screenshot("procedure-step-without-part");
    Tap("Next step");
    See("Lift off the cap");
    EXPECT_EQ(FloatingPart(), QString());
    Tap("Next step");
    See("Swap the cartridge");
    // A step with a part must bring one back after two steps without.
    EXPECT_EQ(FloatingPart(), "Filter");
}

TEST_F(ProcedureJourney, AZoneMissingASizeWarnsOverAllThatItDraws)
{
    ChangeItems([](boost::json::object& metadata) {
        // The rest of the area stays, so there is still a size to draw the zone from.
        if (metadata.at("title") == "Wet floor")
            metadata.at("area").as_object().erase("height");
        if (metadata.at("title") == "Live motor")
            metadata.at("area").as_object()["radius"] = 20; // clear of the floor's zone
    });
    Open();
    WaitUntil("the zones", [] { return Zone("Wet floor") && Zone("Live motor"); });
    // Inside even the square that was drawn for it before, on the side away from the motor's own zone.
    const QVector3D centre = Flat(Zone("Wet floor")->GetPosition());
    // Points from the motor's zone to the floor's, with length 1. With the motor at (0, 0, 0) and
    // the floor's centre at (2, 0, 0) it is (1, 0, 0), and `standing` becomes (2.4, 1.6, 0).
    const QVector3D away = (centre - Flat(Zone("Live motor")->GetPosition())).normalized();
    const QVector3D standing = centre + away * 0.4f + QVector3D(0, 1.6f, 0);
    // Within the motor's zone the alarm could be the motor's, and the wait below would pass for
    // the wrong reason.
    ASSERT_GT(Flat(standing).distanceToPoint(Flat(Zone("Live motor")->GetPosition())),
              Zone("Live motor")->proximityRadius);
    Site().MoveTo({standing, Engine::LookRotation(centre - standing)});
    WaitUntil("the alarm", AlarmSounds);
    See("The housing drains onto the floor.");
    Screenshot("procedure-hazard-square");
}

TEST_F(ProcedureJourney, AZoneWithoutAnySizeIsRefusedInWords)
{
    ChangeItems([](boost::json::object& metadata) {
        // Replaces the whole area, leaving a shape without any measure.
        if (metadata.at("title") == "Wet floor")
            metadata["area"] = {{"shape", "rectangle"}};
    });
    Open();
    See("The warning*");
    Snapshot("procedure-zone-refused");
    EXPECT_EQ(SeeToast("Request Error"), "The warning \"Wet floor\" gives its zone no size, so it cannot be shown.");
    EXPECT_EQ(Zone("Wet floor"), nullptr);
    // One warning that cannot be shown must not take the others along, and it is still listed in
    // the instructions.
    EXPECT_NE(Zone("Live motor"), nullptr);
    Tap("Instructions");
    See("Wet floor");
}

} // namespace Tillora
