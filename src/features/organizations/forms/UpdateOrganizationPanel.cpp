/*
 * Fills the form with an organization, then saves what the user changed. `Setup` keeps a snapshot
 * of the shown values, and saving compares the inputs with it to build a payload of the
 * differences. Depending on whether a new icon was picked, the payload goes out alone or with the
 * file, and both answers are judged in the same way. After a successful update the organization
 * list is reloaded and the organization scene is opened.
 */
#include "features/organizations/forms/UpdateOrganizationPanel.h"

#include "backend/requests/OrganizationRequests.h"
#include "engine/net/Url.h"
#include "session/OrganizationSessionManager.h"
#include "session/SceneHandler.h"
#include "toolkit/Feedback.h"

namespace Tillora {
namespace {

const QString UpdateFailed = "Organization Update Failed";

} // namespace

void UpdateOrganizationPanel::OnWake()
{
    // Registered once on waking, and it reads `originalIconUrl` only when a load fails, so the log
    // names the address set most recently. The user is not notified.
    uploadedOrganizationImage->OnImageFailedToOpen.Add(this, [this](StatusCodes status) {
        Log::Error("Failed to load organization icon from URL: {0} | Error: {1}", Engine::UrlForLog(originalIconUrl),
                   static_cast<int>(status));
    });
}

void UpdateOrganizationPanel::Setup(const std::shared_ptr<OrganizationData>& organization)
{
    if (!organization) {
        Log::Error("Setup called with a null organization. Cannot edit.");
        return OnBackButtonClicked();
    }
    selectedOrganizationNameText->SetText(organization->Name);
    // `value(0)` yields an empty text when the organization has no domain, where plain indexing
    // would be out of range. Only the first domain is shown and compared.
    selectedDomainNameText->SetText(organization->Domains.value(0));
    selectedOrganizationDescriptionText->SetText(organization->Description);
    Set(isPublic, organization->IsPublic);
    // Must follow the lines that fill the inputs. The snapshot is read back from them, so that a
    // text the input itself may have adjusted is not taken for an edit by the user.
    shown = Details();
    // `Details` leaves the description out, so it is added by hand here and again in `Changes`.
    shown.description = organization->Description;
    // Forgets an icon picked for an earlier organization; otherwise the next save would upload it
    // to this one.
    mediaResult = {};
    LoadOrganizationIcon(organization->Icon);
    AreInputsValid();
}

void UpdateOrganizationPanel::LoadOrganizationIcon(const QString& url)
{
    originalIconUrl = url;
    // Clears the old icon first, so an organization without one does not show the icon of the
    // organization edited before.
    uploadedOrganizationImage->Clear();
    if (!url.isEmpty())
        uploadedOrganizationImage->LoadImageFromUrl(url);
}

void UpdateOrganizationPanel::ReportUnreadableImage() const
{
    HandleOperationError("Image Load Error", "Failed to load the selected image file.");
}

Async<> UpdateOrganizationPanel::Save()
{
    // Held through the request, the reload and the scene change, so further taps on save do
    // nothing until all of it is over.
    const auto turn = saving.Take();
    if (!turn)
        co_return;
    if (!AreInputsValid()) {
        Log::Error("Organization name and/or domain are not valid!");
        co_return NotifyNegative("Validation Error", "Please ensure all fields are filled out correctly.");
    }
    ShowLoading();
    // The failure has been reported and the overlay hidden by then, so there is nothing left to do
    // here.
    if (!co_await UpdateOrganizationAsync())
        co_return;
    // The update is already stored at this point. A failed reload is therefore only notified, and
    // the scene still changes.
    if (!co_await OrganizationSession().RefreshOrganizationList())
        NotifyNegative("Request Error", "Failed to reload the organization");
    // A session that has ended meanwhile took the scene with it.
    if (!IsDestroyed())
        co_await SwitchTo(SceneName::OrganizationScene);
}

UpdateOrganizationPayload UpdateOrganizationPanel::Changes() const
{
    auto details = Details();
    details.description = selectedOrganizationDescriptionText->Text();
    // An empty optional stands for "unchanged". If the name goes from "Oak" to "Oak Hill" and
    // nothing else is touched, only `.name` carries a value. A description that the user has
    // emptied differs from the old one, so it is sent as an empty text.
    const auto changed = []<class T>(const T& now, const T& before) {
        return now == before ? std::nullopt : std::optional<T>(now);
    };
    return {.name = changed(details.name, shown.name),
            .description = changed(details.description, shown.description),
            .domains = changed(details.domains, shown.domains),
            .isPublic = changed(details.isPublic, shown.isPublic)};
}

Async<bool> UpdateOrganizationPanel::UpdateOrganizationAsync()
{
    // Only what the user changed here: what another phone changed meanwhile stays.
    const auto details = Changes();
    try {
        co_return co_await (mediaResult.Path.isEmpty() ? UpdateOrganizationDetailsOnlyAsync(details)
                                                       : UpdateOrganizationWithNewIconAsync(details));
    } catch (const std::exception& error) {
        HandleOperationError(UpdateFailed, Format("An error occurred: {0}", error.what()));
        co_return false;
    }
}

Async<bool> UpdateOrganizationPanel::UpdateOrganizationDetailsOnlyAsync(UpdateOrganizationPayload details)
{
    Log::Info("Updating organization details without a new icon.");
    const auto result = co_await OrganizationRequests().UpdateOrganization(details);
    if (!result.IsSuccess) {
        HandleFailedResult(result);
        co_return false;
    }
    co_return HandleAnswer(result.ResponseData->OrganizationUpdated, "Organization details updated successfully!",
                           "Failed to update organization details.");
}

Async<bool> UpdateOrganizationPanel::UpdateOrganizationWithNewIconAsync(UpdateOrganizationPayload details)
{
    Log::Info("Updating organization details with a new icon.");
    const auto answer = co_await OrganizationRequests().UpdateOrganization(details, mediaResult.Path);
    // A missing answer, missing data and a refusal all count as "not updated" and lead to the same
    // message.
    co_return HandleAnswer(answer && answer->Data && answer->Data->OrganizationUpdated,
                           "Organization updated with new icon!", "Failed to update organization with new icon.");
}

bool UpdateOrganizationPanel::HandleAnswer(bool updated, const QString& success, const QString& failure)
{
    if (!updated) {
        HandleOperationError(UpdateFailed, failure);
        return false;
    }
    Log::Info("{0}", success);
    NotifyPositive("Update Successful", "Your organization has been updated.");
    return true;
}

Async<> UpdateOrganizationPanel::ConfirmDiscard()
{
    if (co_await Confirm("Usaved Changes", "You have unsaved changes, do you want to discard them?"))
        co_await SwitchTo(SceneName::OrganizationScene);
}

} // namespace Tillora
