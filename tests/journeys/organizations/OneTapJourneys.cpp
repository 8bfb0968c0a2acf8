#include "journeys/organizations/OrganizationJourney.h"

namespace Tillora {

class OneTap;

/// An organization action, and how its one outcome is told.
struct TapCase {
    const char* name;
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
        };
    }

protected:
    void OpenCreateForm()
    {
        TapInMenu("Add organization");
        Fill("Organization name", "Sunrise Acres");
        Fill("Domain", "sunrise.example");
    }

    void OpenInvitePage()
    {
        Tap("Team members");
        Tap("Invite member");
        AddAddress("someone@farm.example");
    }

    void OpenJoinPage()
    {
        TapInMenu("Add organization");
        Tap("Join an organization");
    }

    void OpenEditPanel()
    {
        Tap("Edit organization");
        Fill("Organization name", "Golden Valley");
    }
};

TEST_P(OneTap, TwoTapsBeforeTheNextFrameActOnce)
{
    StartAtDashboard();
    (this->*GetParam().open)();
    TakeToasts();
    sandbox.ClearRequests();

    DoubleTap(GetParam().button);
    SeeNo(GetParam().button);
    See(GetParam().after);
    WaitUntilLoaded();
    EXPECT_EQ(TakeToasts(), QStringList{GetParam().told});
    EXPECT_EQ(sandbox.Requests(GetParam().operation).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Organizations, OneTap, testing::ValuesIn(OneTap::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Tillora
