/*
 * Checks how hazard zones warn a user who walks near them and how their warning areas are drawn.
 * Zones sit at fixed places while WalkTo moves the eye along x, and the tests read the toast that
 * shows and the clip on the hazard manager's audio source.
 */
#include "engine/scene3d/physics/Collider.h"
#include "features/ar/hazards/HLPTargetGameObjectWrapper.h"
#include "features/ar/hazards/HazardManager.h"
#include "features/ar_procedures/SpaceTest.h"

using namespace Tillora;
using namespace Testing;
using Engine::HighlightEffect;

namespace {

class Hazards : public SpaceTest {
protected:
    // The toast manager is a member with an initializer, so it exists before this body fills in
    // its toasts.
    Hazards()
    {
        globals->HazardManager =
            Spawn<HazardManager>([](auto& made) { made.defaultDangerSound = QUrl("qrc:/sounds/danger.wav"); });
        toasts->negativeNotification = Spawn<Engine::Toast>();
        toasts->infoNotification = Spawn<Engine::Toast>();
    }

    HLPTargetGameObjectWrapper* Zone(const QVector3D& position, const QString& title = "A")
    {
        auto* node = Place(position);
        node->AddComponent<HighlightEffect>();
        auto* zone = node->AddComponent<HLPTargetGameObjectWrapper>();
        zone->notificationTitle = title;
        zone->targetPrefab = zone->rectangularTargetPrefab = Template();
        return zone;
    }

    /// The title of the toast that then shows.
    QString WalkTo(float x)
    {
        // Gives the zones 0.3 seconds to react before the toast is read; an empty string means
        // that none shows.
        eye->SetPosition({x, 1.6f, 0});
        Advance(0.3);
        return toasts->CurrentNotification() ? toasts->CurrentNotification()->title : QString();
    }

    QUrl Sound() const { return globals->HazardManager->GetComponent<Engine::AudioSource>()->Clip(); }

    NotificationGlobalManager* toasts = Spawn<NotificationGlobalManager>();
};

} // namespace

TEST_F(Hazards, TheFirstZonesAlarmLastsUntilNoZoneHoldsTheUser)
{
    const QUrl own("qrc:/sounds/danger.wav?own");
    // Zone A lies 6.6 below the eye and still triggers, so height doesn't count. At x 0.99 the
    // user is 1.01 away and hears nothing; at 1 the alarm starts.
    Zone({2, -5, 0}, "A");
    auto* second = Zone({3, 0, 0}, "B");
    second->proximitySound = own;

    EXPECT_EQ(WalkTo(0.99f), "");
    EXPECT_EQ(WalkTo(1), "A");
    EXPECT_EQ(WalkTo(2.5f), "A");
    // A is now 1.5 away and only B holds the user, but the alarm keeps A's title and sound.
    EXPECT_EQ(WalkTo(3.5f), "A");
    EXPECT_EQ(Sound(), globals->HazardManager->defaultDangerSound);
    EXPECT_EQ(WalkTo(5), "");
    EXPECT_TRUE(Sound().isEmpty());

    // Entering both in one step shows A's title but plays the sound that B brings along.
    EXPECT_EQ(WalkTo(2.5f), "A") << "both at once";
    EXPECT_EQ(Sound(), own);
    EXPECT_EQ(WalkTo(3.5f), "A");
    // Destroying the last zone that holds the user must end the alarm just as leaving does.
    second->DestroyNode();
    EXPECT_EQ(WalkTo(3.5f), "");
    EXPECT_TRUE(Sound().isEmpty());
}

TEST_F(Hazards, LeavingWithdrawsOnlyTheHazardsOwnToast)
{
    Zone({2, 0, 0});
    // This toast is up first, so the hazard's has to queue behind it. Leaving must take it out of
    // the queue, or it would appear after the dismissal.
    toasts->ShowPersistentNotification(NotificationType::Info, "Other", {});
    EXPECT_EQ(WalkTo(2), "Other");
    EXPECT_EQ(WalkTo(0), "Other");
    toasts->DismissNotification();
    EXPECT_EQ(WalkTo(0), "") << "it was still queued";

    EXPECT_EQ(WalkTo(2), "A");
    // The hazard's toast is dismissed while the user is still inside. It must not return, and
    // leaving must not take down the toast that replaced it.
    toasts->DismissNotification();
    toasts->ShowPersistentNotification(NotificationType::Info, "Later", {});
    EXPECT_EQ(WalkTo(2), "Later");
    EXPECT_EQ(WalkTo(0), "Later");
}

TEST_F(Hazards, TheAreaShowsAtItsSizeOnTheGroundWhileHighlighted)
{
    Place({9, -0.5f, 0})->AddComponent<Engine::BoxCollider>();
    auto* zone = Zone({9, 2, 0});
    zone->GetTransform()->SetLocalScale({2, 2, 2});
    auto* effect = zone->GetComponent<HighlightEffect>();
    effect->target = {.enabled = true, .alignToGround = true, .rotationSpeed = 0, .endScale = 1};
    effect->SetHighlighted(true);
    // Looked up anew on each call, since the pivot doesn't exist until an area is set.
    const auto pivot = [zone] { return Engine::Transform::Of(zone->GetNode()->FindChild("HLP_Target_Pivot")); };

    // Shape names are case-sensitive, so "Circle" draws nothing.
    zone->SetWarningArea(WarningArea{"Circle", 150});
    EXPECT_EQ(pivot(), nullptr);
    // 150 becomes 150 / 100 * 2 = 3 across, starting four times as large at 12. The zone's own
    // scale of 2 doesn't enlarge it.
    zone->SetWarningArea(WarningArea{"circle", 150});
    EXPECT_THAT(pivot()->FirstChild()->LossyScale(), IsAt(12, 1, 12)) << "it shrinks to its size";
    Advance(1);
    EXPECT_THAT(pivot()->FirstChild()->LossyScale(), IsAt(3, 1, 3));
    EXPECT_THAT(zone->GetPosition(), IsAt(9, 0.01f, 0));
    // Width and height are divided by 100 without doubling, giving 2 by 0.5.
    zone->SetWarningArea(WarningArea{.shape = "rectangle", .width = 200, .height = 50});
    EXPECT_THAT(pivot()->FirstChild()->LocalScale(), IsAt(2, 1, 0.5f));
    // The effect's own target is off while the area shows and must come back when the highlight
    // ends.
    EXPECT_FALSE(effect->target.enabled);

    effect->SetHighlighted(false);
    EXPECT_FALSE(pivot()->IsActive());
    EXPECT_TRUE(effect->target.enabled);
}
