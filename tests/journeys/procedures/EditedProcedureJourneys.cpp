#include "ProcedureJourney.h"
#include "features/ar/motion/FollowCameraCenter.h"

namespace Tillora {
namespace {

/// The copy that floats in front of the camera under "Part": the name of its part, or nothing.
QString FloatingPart()
{
    const auto children = ProcedureJourney::Find<ARModelManager>()->model1->Children();
    return children.empty() ? QString() : children.front()->Name();
}

} // namespace

TEST_F(ProcedureJourney, WhatFloatsIsThePartOfTheStepShownOrNothing)
{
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
    EXPECT_EQ(FloatingPart(), "Filter");
}

} // namespace Tillora
