/*
 * Taps the button of an action twice in a row and checks that the backend is asked once and the
 * user is told once. A row of `Cases()` brings the form to open, the button, the backend operation
 * and the expected toast, and the single test body runs once per row. What opening the form caused
 * is thrown away before the double tap, so the toasts and requests counted afterwards belong to
 * the action.
 */
#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

class OneTap;

/// An action that creates or changes on one tap, and how its one outcome is told.
struct TapCase {
    // Ends up in the name of the test, so it must differ from row to row and hold just letters and
    // digits.
    const char* name;
    /// Starts the app and fills the form.
    void (OneTap::*open)();
    QString button;
    QString operation;
    QString told;
    /// On screen once the action is over.
    QString after;
};

inline void PrintTo(const TapCase& tapCase, std::ostream* out)
{
    *out << tapCase.name;
}

class OneTap : public OrganizationJourney, public testing::WithParamInterface<TapCase> {
public:
    // Public because the suite is instantiated from outside the class; the openers can stay
    // protected, as their addresses are taken in here.
    static std::vector<TapCase> Cases()
    {
        return {
            {"Create", &OneTap::OpenCreateForm, "Create organization", "CreateOrganization", "Organization Created",
             "Skip"},
            {"Invite", &OneTap::OpenInvitePage, "Send invitations", "InviteUser", "Invitation Sent",
             "Tomato Greenhouse"},
            {"Join", &OneTap::OpenJoinPage, "Join Riverside Growers", "JoinPublicOrganization", "Success",
             "Herb Tunnel"},
            {"Save", &OneTap::OpenEditPanel, "Save changes", "UpdateOrganization", "Update Successful",
             "Tomato Greenhouse"},
            {"CreateFacility", &OneTap::OpenFacilityForm, "Create facility", "CreateProject", "Facility Created",
             "Skip"},
        };
    }

protected:
    void OpenCreateForm()
    {
        StartAtDashboard();
        TapInMenu("Add organization");
        Fill("Organization name", "Sunrise Acres");
        Fill("Domain", "sunrise.example");
    }

    void OpenInvitePage()
    {
        StartAtDashboard();
        Tap("Team members");
        Tap("Invite member");
        AddAddress("someone@farm.example");
    }

    void OpenJoinPage()
    {
        StartAtDashboard();
        TapInMenu("Add organization");
        Tap("Join an organization");
    }

    void OpenEditPanel()
    {
        StartAtDashboard();
        Tap("Edit organization");
        Fill("Organization name", "Golden Valley");
    }

    void OpenFacilityForm()
    {
        OpenDeveloperPage("Create facility");
        Tap("Open the form");
        Fill("Name", "Goat Barn");
    }
};

TEST_P(OneTap, TwoTapsBeforeTheNextFrameActOnce)
{
    (this->*GetParam().open)();
    TakeToasts();
    sandbox.ClearRequests();

    DoubleTap(GetParam().button);
    SeeNo(GetParam().button);
    See(GetParam().after);
    WaitUntilLoaded();
    // Compares the whole list, so a second toast fails the test just as a missing one does.
    EXPECT_EQ(TakeToasts(), QStringList{GetParam().told});
    EXPECT_EQ(sandbox.Requests(GetParam().operation).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Organizations, OneTap, testing::ValuesIn(OneTap::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Tillora
