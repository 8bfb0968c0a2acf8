/*
 * Walks the focus through the organization screens with Tab and compares the labels it meets with
 * those that should be in reach. Whatever lies on top, be it a menu, a dialog or a page, has to
 * keep the focus from what it covers. `Tabs` presses the key a number of times and returns the
 * label focused after each press, so the order can be checked as well.
 */
#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

using Keyboard = OrganizationJourney;

TEST_F(Keyboard, TabGoesRoundAnOpenLayerAndNeverBehindIt)
{
    StartAtDashboard();
    // `shown` tells both that the layer has opened and, after Escape, that it has gone. `round`
    // lists the labels in Tab order.
    struct Layer {
        QString opener, shown;
        QStringList round;
    };
    const std::vector<Layer> layers{
        {"Menu", "Add organization", {"Close menu", "Green Valley Farm", "Hillside Orchard", "Add organization"}},
        {"Account", "Log out", {"Close", "Profile", "Settings", "Log out"}},
        {"Delete organization", "No", {"No", "Yes"}},
    };
    for (const auto& layer : layers) {
        Tap(layer.opener);
        See(layer.shown);
        // Two full rounds show that the focus wraps: the dialog with two buttons must give No,
        // Yes, No, Yes. A label from behind the layer would break the list.
        EXPECT_EQ(Tabs(layer.round.size() * 2), layer.round + layer.round) << layer.opener.toStdString();
        Press(Qt::Key_Escape);
        SeeNo(layer.shown);
    }

    Tap("Account");
    See("Log out");
    // One Tab lands on the first entry, so a step back from there has to wrap to the last.
    Tabs(1);
    EXPECT_EQ(Tabs(1, Qt::ShiftModifier), QStringList{"Log out"});
    Press(Qt::Key_Escape);
}

TEST_F(Keyboard, TheMenuGivesTheFocusBackToItsButton)
{
    StartAtDashboard();
    Tap("Menu");
    See("Add organization");
    // Moves the focus well inside the menu, so that finding it on "Menu" afterwards means it was
    // given back.
    Tabs(2);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), "Menu");
    EXPECT_EQ(Tabs(1), QStringList{"Account"});

    Press(Qt::Key_Return);
    See("Log out");
}

TEST_F(Keyboard, AnOpenPageKeepsTheOneItCoversOutOfTheWay)
{
    StartAtDashboard();
    Tap("Tomato Greenhouse");
    See("Facility name");
    WaitUntilLoaded();
    const QStringList round = Tabs(30);
    // Shows first that the focus did travel through the open page; without it, the absence of the
    // covered labels would prove little.
    EXPECT_TRUE(round.contains("Climate North"));
    for (const QString covered : {"Edit organization", "Team members", "Seedling House", "Delete organization"})
        EXPECT_FALSE(round.contains(covered)) << covered.toStdString();

    ScrollTo("Climate North");
    Tap("Climate North");
    See("Sensor graph");
    WaitUntilLoaded();
    const QStringList graph = Tabs(20);
    EXPECT_TRUE(graph.contains("Compare"));
    // The facility page is now the covered one, so its own entries have to drop out of the round.
    EXPECT_FALSE(graph.contains("Climate South"));
    EXPECT_FALSE(graph.contains("Delete facility"));
}

TEST_F(Keyboard, ThePublicOrganizationsKeepTheNewOrganizationFormOutOfTheWay)
{
    StartSignedIn("newcomer");
    See("New organization");
    Tap("Join an organization");
    See("Riverside Growers");
    const QStringList round = Tabs(8);
    EXPECT_TRUE(round.contains("Join Riverside Growers"));
    EXPECT_FALSE(round.contains("Organization name"));
    EXPECT_FALSE(round.contains("Create organization"));
}

} // namespace Tillora
