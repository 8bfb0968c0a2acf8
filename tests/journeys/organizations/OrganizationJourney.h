/*
 * Gives the organization tests their common steps on top of `Journey`: reaching the dashboard,
 * using the menu, filling in addresses and picking an icon. It also scripts backend answers and
 * checks that the app's store, its saved preferences and its request headers agree on the current
 * organization.
 */
#pragma once

#include "backend/requests/OrganizationRequests.h"
#include "core/DataManager.h"
#include "engine/device/Preferences.h"
#include "journeys/support/Journey.h"
#include "session/OrganizationLoading.h"
#include "session/OrganizationSessionManager.h"
#include "support/ScriptedFileDialogs.h"

#include <QPainter>

namespace Tillora {

class OrganizationJourney : public Testing::Journey {
protected:
    static inline const QString GreenValley = Testing::Sandbox::SeedId(2, 1);
    static inline const QString Hillside = Testing::Sandbox::SeedId(2, 2);
    static inline const QString Riverside = Testing::Sandbox::SeedId(2, 3);

    void StartAtDashboard(const QString& login = "owner")
    {
        StartSignedIn(login);
        See("Tomato Greenhouse");
    }

    void TapInMenu(const QString& entry)
    {
        Tap("Menu");
        // This entry stands for the open menu, whichever entry is wanted next.
        See("Add organization");
        Tap(entry);
    }

    void ChooseView(const QString& view)
    {
        Tap("Account");
        Tap("Settings");
        Tap(view);
    }

    void PickIcon()
    {
        QImage icon(128, 128, QImage::Format_RGB32);
        icon.fill(QColor(0xF2B134));
        // The temporary painter ends with this statement, so nothing is painting on the image when
        // it is saved.
        QPainter(&icon).fillRect(0, 80, 128, 48, QColor(0x3E7B3F));
        dialogs.picks = {dataFolder.filePath("icon.png")};
        icon.save(dialogs.picks.front());
        Tap("Choose an icon");
        See("Icon preview");
    }

    void AddAddress(const QString& address)
    {
        Fill("E-mail address", address);
        // A refused duplicate ends the wait too, so a test that needs the address accepted has to
        // check that itself.
        WaitUntil("the address to be taken",
                  [&] { return Sees("name@myfarm.example") || Sees("Email Already Added"); });
    }

    /// The next call of `operation` answers with these members in its "data".
    void Answer(const QString& operation, const QString& members)
    {
        // `members` is the inside of a JSON object without its braces: `"a":1` is served as
        // `{"data":{"a":1}}`.
        sandbox.AddFault({.operation = operation, .body = "{\"data\":{" + members + "}}"});
    }

    /// The store, the next sign-in and the header of a new request all name this organization.
    void ExpectSessionIn(const QString& id)
    {
        WaitUntilLoaded();
        EXPECT_EQ(CurrentOrganizationId(), id);
        EXPECT_EQ(Engine::Preferences::GetString(LastOrganizationIdKey), id);
        // Makes `back()` below a request sent from here on; the caller loses the requests recorded
        // so far.
        sandbox.ClearRequests();
        const auto members = OrganizationRequests::OrganizationMembers();
        WaitUntil("the members", [&] { return members.IsDone(); });
        EXPECT_EQ(sandbox.Requests().back().Header("organization"), id);
    }

    Testing::ScriptedFileDialogs dialogs;
};

} // namespace Tillora
