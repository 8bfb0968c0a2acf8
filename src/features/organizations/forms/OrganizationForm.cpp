/*
 * Holds the steps shared by the pages that create and edit an organization: validating the inputs,
 * gathering them into a payload, picking an icon and reporting failures. The picked file is kept
 * in `mediaResult`, whose path later decides which kind of request the derived page sends.
 */
#include "features/organizations/forms/OrganizationForm.h"

#include "backend/RequestFailure.h"
#include "toolkit/Feedback.h"
#include "toolkit/input/ValidationFeedback.h"

namespace Tillora {

bool OrganizationForm::AreInputsValid() const
{
    bool valid = true;
    for (const auto& input : {selectedOrganizationNameText, selectedDomainNameText}) {
        auto* validator = input->GetComponent<InputFieldValidator>();
        validator->ForceValidateCurrentText();
        input->GetComponent<ValidationFeedback>()->Show();
        // Only this last check is skipped after an invalid input. The forced validation and the
        // verdict above still run for both, so the user sees every problem at once.
        valid = valid && validator->IsValid();
    }
    return valid;
}

CreateOrganizationNoIconPayload OrganizationForm::Details() const
{
    return {
        .name = selectedOrganizationNameText->Text(), .domains = selectedDomainNameText->Text(), .isPublic = isPublic};
}

CreateOrganizationPayload OrganizationForm::WithIcon(const CreateOrganizationNoIconPayload& details)
{
    return {.name = details.name,
            .description = details.description,
            .domains = details.domains,
            .isPublic = details.isPublic};
}

Async<> OrganizationForm::PickIcon()
{
    const MediaResult picked = co_await FileIO::PickImageAsync();
    if (picked.Path.isEmpty())
        co_return;
    mediaResult = picked;

    const QImage image = co_await FileIO::LoadTextureFromFileAsync(picked.Path);
    // If the user picks A and then B, A may finish loading last. Its path no longer matches the
    // stored one, so A is dropped and B stays on show.
    if (IsDestroyed() || mediaResult.Path != picked.Path)
        co_return;
    if (image.isNull())
        ReportUnreadableImage();
    else
        uploadedOrganizationImage->Show(image);
}

void OrganizationForm::HandleOperationError(const QString& text, const QString& logText)
{
    NotifyNegative("Request Error", text);
    Log::Error("{0}", logText);
    HideLoading();
}

void OrganizationForm::HandleFailedResult(const GraphQLWrapper::GraphQLOutcome& result)
{
    ReportFailure(
        result,
        {.logPrefix = Format("Error: {0} - ", Engine::EnumName(result.ErrorType)), .text = result.ErrorMessage});
}

} // namespace Tillora
