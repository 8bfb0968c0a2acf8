/*
 * Creates an organization from the form, with or without an icon, then switches the session to it
 * and opens the invitation panel. The steps depend on each other: the creation stores the new id,
 * the switch uses that id, and the invitations need the switched session. Each step returns false
 * after it has reported its own failure, which ends the chain. The page also loads the public
 * organizations and hands the result to the join page.
 */
#include "features/organizations/forms/CreateOrganizationPage.h"

#include "backend/requests/OrganizationRequests.h"
#include "core/EventBus.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

const QString CreationFailed = "Organization Creation Failed";

} // namespace

void CreateOrganizationPage::OnEnable()
{
    UpdateBackButton();
    // The first call sets the present state; the listener repeats it on every refresh, as the
    // current organization may have changed by then.
    Listen(Bus().SceneHandlerEvents.RefreshScene, &CreateOrganizationPage::UpdateBackButton);
}

void CreateOrganizationPage::UpdateBackButton()
{
    Set(backButtonContainer, !CurrentOrganizationId().isEmpty());
}

void CreateOrganizationPage::GoBack() const
{
    SwitchTo(SceneName::OrganizationScene);
}

void CreateOrganizationPage::ReportUnreadableImage() const
{
    HandleOperationError("Image Upload Error", "Failed to load the selected image.");
}

Async<> CreateOrganizationPage::CreateAndInvite()
{
    // The turn is held until this coroutine ends, so a second tap during the request returns at
    // once and creates no second organization.
    const auto turn = creating.Take();
    if (!turn)
        co_return;
    if (!AreInputsValid()) {
        const QString problem = "Organization name and domain are not valid!";
        Log::Error("{0}", problem);
        co_return NotifyNegative("Error on organization Creation", problem);
    }
    ShowLoading();
    const bool entered = co_await CreateAndSwitch();
    // Runs after success and failure alike, so no outcome of the creation or the switch leaves the
    // overlay up.
    HideLoading();
    if (!entered)
        co_return;
    // The invitations go to the new organization, so the header must name it already.
    RefreshOverlayScene();
    OpenInviteOrganizationMembersPanelAction.Raise();
}

Async<bool> CreateOrganizationPage::CreateAndSwitch()
{
    try {
        // An empty path means that no icon was picked. The await stands inside the try, because an
        // exception of either request surfaces only there.
        if (!co_await (mediaResult.Path.isEmpty() ? CreateWithoutIcon() : CreateWithIcon()))
            co_return false;
    } catch (const std::exception& error) {
        HandleOperationError(CreationFailed,
                             Format("An error occurred while creating the organization: {0}", error.what()));
        co_return false;
    }
    const bool switched = co_await OrganizationSession().SwitchAndReloadOrganizationAsync(createdOrganizationId);
    if (!switched)
        HandleOperationError("Session Error", "Failed to switch to the new organization session.");
    co_return switched;
}

Async<bool> CreateOrganizationPage::CreateWithoutIcon()
{
    Log::Info("No image uploaded, proceeding without icon.");
    const auto result = co_await OrganizationRequests().CreateOrganization(Details());
    // This check must come before the response data is dereferenced below.
    if (!result.IsSuccess) {
        HandleFailedResult(result);
        co_return false;
    }
    co_return HandleCreated(*result.ResponseData, "Organization Created without icon!",
                            "Failed to create organization without icon.");
}

Async<bool> CreateOrganizationPage::CreateWithIcon()
{
    const auto answer = co_await OrganizationRequests().CreateOrganization(WithIcon(Details()), mediaResult.Path);
    // A missing answer, or one without data, is replaced by a default response, so that it passes
    // through the same check as a real one.
    co_return HandleCreated(answer && answer->Data ? *answer->Data : CreateOrganizationResponseData(),
                            "Organization Created with icon!", "Failed to create organization with icon.");
}

bool CreateOrganizationPage::HandleCreated(const CreateOrganizationResponseData& answer, const QString& success,
                                           const QString& failure)
{
    // An organization without an id counts as a failure too, since the session switch that follows
    // needs the id.
    if (!answer.CreatedOrganization || answer.CreatedOrganization->Id.isEmpty()) {
        HandleOperationError(CreationFailed, failure);
        return false;
    }
    createdOrganizationId = answer.CreatedOrganization->Id;
    Log::Info("{0}", success);
    Log::Info("New Organization ID: {0}", createdOrganizationId);
    NotifyPositive("Organization Created", "Your organization has been created successfully.");
    return true;
}

Async<> CreateOrganizationPage::ShowPublicOrganizations()
{
    ShowLoading();
    const auto result = co_await OrganizationRequests().GetPublicOrganizations();
    HideLoading();
    // The overlay is hidden before this check, so it goes away even when the page was destroyed
    // during the load.
    if (IsDestroyed())
        co_return;
    joinOrganizationPage->SetNodeActive(true);
    joinOrganizationPage->Show(result);
}

} // namespace Tillora
