#include "FacilityJourney.h"
#include "core/SessionRecords.h"
#include "features/facilities/cards/FacilitySpaceCard.h"

namespace Tillora {
namespace {

/// A facility's dashboard left open while the phone's clock goes on.
class Ages : public FacilityJourney {
protected:
    /// Sets the phone's clock to `seconds` after `since`.
    static void SetClock(double since, qint64 seconds)
    {
        Clock::SetNow(QDateTime::fromSecsSinceEpoch(qint64(since) + seconds, Qt::UTC));
    }

    static const DeviceData& Device(const QString& name)
    {
        const auto& devices = Data().CurrentProjectDevices;
        const auto device = std::ranges::find(devices, name, [](const auto& shown) { return shown->Name; });
        EXPECT_NE(device, devices.end()) << name.toStdString();
        return **device;
    }

    static const FacilitySpaceCard& SpaceCard(const QString& name)
    {
        for (const auto* card : Engine::Node::Root()->GetComponentsInChildren<FacilitySpaceCard>()) {
            if (card->spaceName == name)
                return *card;
        }
        throw std::runtime_error("no card for " + name.toStdString());
    }
};

// A card that said "Just now" said so for as long as the dashboard stayed open, so a sensor that had gone silent looked
// live; the age of a space stood still too.
TEST_F(Ages, EveryAgeOnTheDashboardGrowsWhileItStaysOpen)
{
    OpenFacility();
    const double reading = Device("Climate North").LastUpdated;
    SetClock(reading, 10);
    See("Just now");
    SetClock(reading, 61);
    See("1 min ago");
    SetClock(reading, 3 * 3600 + 5);
    See("3 hours ago");
    SeeNo("Just now");
    Screenshot("sensor-cards-three-hours-on");

    const auto& space = SpaceCard("Main Hall");
    const auto groups = Data().GetSpaceAnchorGroups(greenhouseId);
    const auto group = std::ranges::find(groups, "Main Hall", [](const auto& shown) { return shown->Name; });
    ASSERT_NE(group, groups.end());
    const auto created = double(GetCreatedAt(**group));
    SetClock(created, 45 * 86400);
    WaitUntil("the space's age", [&] { return space.createdAtText == "1 months ago"; });
    SetClock(created, 400 * 86400);
    WaitUntil("the space's age", [&] { return space.createdAtText == "1 years ago"; });
}

} // namespace
} // namespace Tillora
