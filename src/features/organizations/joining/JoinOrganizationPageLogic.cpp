/*
 * Shows the public organizations as cards and joins the one that is tapped. The load itself is
 * made elsewhere: `Show` receives its result and turns it into cards, an empty state or a failure.
 * A join runs from the request through the session switch to the organization scene, and each step
 * needs the one before it. One turn is shared by all cards, so only one join runs at a time.
 */
#include "features/organizations/joining/JoinOrganizationPageLogic.h"

#include "backend/Loads.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/DataManager.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

FailureReport ReportOf(const GraphQLOutcome& outcome)
{
    // For a network error the report keeps its defaults; the join-specific title and text are
    // meant for an answer that refused.
    if (outcome.IsNetworkError())
        return {};
    const QString& message = outcome.ErrorMessage;
    return {.title = "Join Failed",
            .refusal = message.isEmpty() ? "An unknown error occurred while trying to join." : message};
}

} // namespace

void JoinOrganizationPageLogic::Show(const GraphQLResult<RetrieveOrganizationsResponseData>& result)
{
    // Old cards go first, so none of them remain on show if this load has failed.
    cardContainer.Clear();
    LoadState& load = emptyStateCardLogic->Load();
    load.Begin();
    if (!Loaded(result, load, "The public organizations could not be loaded.",
                {.logPrefix = "Error retrieving public organizations: "}))
        return;
    Log::Info("RETRIEVED PUBLIC ORGANIZATIONS!");
    const auto& publicOrganizations = result.ResponseData->Organizations;
    cardContainer.Reset([&] {
        for (const auto& organization : publicOrganizations)
            AddCard(organization);
    });
    // Cards are left out for organizations the user is already in. An empty container can thus
    // mean two things, and the size of the answer tells them apart: no organizations came back, or
    // some came back and none was left to join.
    emptyStateCardLogic->Setup("List is empty",
                               publicOrganizations.empty()
                                   ? "No available public organizations found."
                                   : "You are already a member of all available organizations.");
    // Judged by the cards and not by the answer: three organizations that she has all joined still
    // give the empty state.
    load.Succeed(cardContainer.IsEmpty());
}

void JoinOrganizationPageLogic::AddCard(const std::shared_ptr<OrganizationData>& organization)
{
    if (!organization)
        return Log::Error("OrganizationData is null.");
    if (Data().OrganizationExists(organization->Id))
        return;
    auto* card = cardContainer.Add<PublicOrganizationCardLogic>();
    card->Setup(*organization);
    // The id is copied into the handler, because the tap comes long after this call and its
    // reference have ended.
    card->joinButton.Add(this, [this, id = organization->Id] { JoinOrganization(id); });
}

void JoinOrganizationPageLogic::GoBack()
{
    SetNodeActive(false);
    cardContainer.Clear();
}

Async<> JoinOrganizationPageLogic::JoinOrganization(QString organizationId)
{
    const auto turn = joining.Take();
    if (!turn)
        co_return;
    ShowLoading();
    try {
        co_await JoinAndEnter(organizationId);
    } catch (const std::exception& error) {
        Log::Error("An exception occurred while joining organization: {0}", error.what());
        NotifyNegative("Error", "An unexpected error occurred. Please try again.");
    }
    // Placed after the try block, so the overlay is hidden after a success, a refusal and an
    // exception alike.
    HideLoading();
}

Async<> JoinOrganizationPageLogic::JoinAndEnter(QString organizationId)
{
    const auto result = co_await OrganizationRequests().JoinPublicOrganization(organizationId);
    // An invitation has made her a member meanwhile: the join has happened.
    if (!IsAlreadyDone(result)
        && !Accepted(result, &JoinOrganizationResponseData::JoinedOrganization, ReportOf(result)))
        co_return;
    Log::Info("Successfully joined organization: (ID: {0})", organizationId);
    NotifyPositive("Success", "You have successfully joined the organization.");

    // The membership stands even if the switch fails, so the message is about the session and not
    // about the join.
    if (!co_await OrganizationSession().SwitchAndReloadOrganizationAsync(organizationId)) {
        co_return NotifyNegative(
            "Error", "Could not initialize your session in the new organization. Please try logging in again.");
    }
    Log::Info("Session switched successfully. Navigating to the app...");
    // Must follow the switch, so that the overlay is refreshed for the new organization.
    RefreshOverlayScene();
    co_await SwitchTo(SceneName::OrganizationScene);
}

} // namespace Tillora
