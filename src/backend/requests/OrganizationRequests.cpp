/*
 * Sends the organization operations in two ways. The plain methods return a Query or Mutate, which
 * goes through the gateway's calls with automatic refresh. Creating or updating with an icon
 * builds a multipart form instead, posts it on the current connection's HTTP client and reads the
 * response here. IconForm runs before Upload and can throw to the awaiting caller, whereas Upload
 * catches standard exceptions, logs them and gives no value.
 */
#include "backend/requests/OrganizationRequests.h"

#include "backend/requests/Operation.h"
#include "engine/runtime/Worker.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace Tillora {

namespace {

/// The form of the GraphQL multipart request convention, with the file in the place of `input.icon`.
template<class Payload>
Engine::MultipartForm IconForm(const QString& document, const Payload& payload, const QString& filePath)
{
    const QFileInfo file(filePath);
    // A missing path, a folder or an unreadable file throws here. This runs outside Upload's try
    // block, so the error reaches the awaiting caller and does not become an empty result.
    if (!file.isFile() || !file.isReadable())
        throw std::runtime_error("Cannot read " + filePath.toStdString());

    const GraphQLRequest request = Document(document, Json::Object({{"input", payload}}));
    const auto operations = Json::Object({{"query", request.Query}, {"variables", request.Variables}});
    const QString plainText = "text/plain; charset=utf-8";
    Engine::MultipartForm form;
    form.AddText("operations", operations.Serialize(Json::Layout::Compact), plainText);
    // The map says that the part named 0 fills variables.input.icon, so the file part below has to
    // keep that name. The convention also fixes the order of the parts: operations, then map, then
    // files.
    form.AddText("map", R"({ "0": ["variables.input.icon"] })", plainText);
    form.AddFile("0", file.fileName(), QMimeDatabase().mimeTypeForFile(file).name(), filePath);
    return form;
}

/// Gives the response when its data holds `payload`, and logs why otherwise.
template<class T, class Payload>
Async<std::optional<RawGraphQLResponse<T>>> Upload(QString operation, Engine::MultipartForm form, Payload T::* payload)
{
    try {
        // Read into a local, so that the check and the post use the same connection.
        const auto connection = Gateway().Connection;
        if (!connection)
            throw std::runtime_error(GraphQLManager::NotConnected);
        const auto answer =
            co_await connection->GetClient()->HttpClient.Post(Gateway().GetServerURL(), std::move(form));
        if (!answer.IsSuccess())
            throw std::runtime_error(answer.error.toStdString());

        // Parsing runs on a worker, and the lambda captures its own copy of the body, so it does
        // not refer to this coroutine's local.
        auto response =
            co_await Engine::RunOnWorker([body = answer.body] { return Json::Read<RawGraphQLResponse<T>>(body); });
        Log::Info("{0} Response: {1}", operation, answer.Text());
        // HTTP success does not settle it: a GraphQL server can answer 200 with errors and null
        // data. The chosen field must be set as well, which is the created organization in one
        // case and the update confirmation in the other.
        if (!response.Data || !((*response.Data).*payload))
            throw std::runtime_error("The backend did not carry out the request");
        co_return response;
    } catch (const std::exception& error) {
        // The failures thrown above end here, a refused request among them. The caller gets no
        // value, and the reason is found in the log alone.
        Log::Error("Unexpected Exception: {0}", error.what());
        co_return std::nullopt;
    }
}

} // namespace

Answer<OrganizationMemberResponseData> OrganizationRequests::OrganizationMembers()
{
    return Query("organizations/Members", {});
}

Answer<OrganizationRelatedResponseData>
OrganizationRequests::OrganizationRelatedData(const OrganizationRelatedParams& params)
{
    // One request carries the five filters, so the related data comes back in a single answer.
    return Query("organizations/OrganizationRelatedData",
                 Json::Object({{"statusesFilter", params.StatusesFilter},
                               {"labelsFilter", params.LabelsFilter},
                               {"tasksFilter", params.TasksFilter},
                               {"providersFilter", params.ProvidersFilter},
                               {"anchorsFilter", params.AnchorsFilter}}));
}

Answer<RetrieveOrganizationsResponseData>
OrganizationRequests::RetrieveOrganizations(const std::optional<QString>& organization)
{
    // Query has no parameter for the organization, so the operation is given a name and completed
    // first. The return converts it to an Answer and sends it, so the field has to be set before
    // that.
    Operation operation = Query("organizations/Organizations", Json::Object());
    operation.organization = organization;
    return operation;
}

Answer<RetrieveOrganizationsResponseData> OrganizationRequests::GetPublicOrganizations()
{
    return Query("organizations/GetPublicOrganizations", Json::Object());
}

Answer<CreateOrganizationResponseData>
OrganizationRequests::CreateOrganization(const CreateOrganizationNoIconPayload& payload)
{
    // Uses the same document as the upload with an icon, but sends the payload as ordinary
    // variables through the gateway.
    return Mutate("organizations/CreateOrganization", Json::Object({{"input", payload}}));
}

Answer<UpdateOrganizationResponseData>
OrganizationRequests::UpdateOrganization(const UpdateOrganizationPayload& payload)
{
    return Mutate("organizations/UpdateOrganization", Json::Object({{"input", payload}}));
}

Answer<JoinOrganizationResponseData> OrganizationRequests::JoinPublicOrganization(const QString& organizationId)
{
    // The id's variable name differs between documents: idOfOrganization here, idOfUserToRemove
    // for removing a member and id for deletion.
    return Mutate("organizations/JoinPublicOrganization", Json::Object({{"idOfOrganization", organizationId}}));
}

Answer<InviteOrganizationMemberResponseData> OrganizationRequests::InviteUser(const InvitationPayload& payload)
{
    return Mutate("organizations/InviteUser", Json::Object({{"input", payload}}));
}

Answer<RemoveMemberFromOrganizationResponseData> OrganizationRequests::RemoveUserFromOrganization(const QString& userId)
{
    return Mutate("organizations/RemoveUserFromOrganization", Json::Object({{"idOfUserToRemove", userId}}));
}

Answer<DeleteOrganizationResponseData> OrganizationRequests::DeleteOrganization(const QString& organizationId)
{
    return Mutate("organizations/DeleteOrganization", Json::Object({{"id", organizationId}}));
}

Answer<LeaveOrganizationResponseData> OrganizationRequests::LeaveOrganization()
{
    return Mutate("organizations/LeaveOrganization", Json::Object());
}

Answer<UpdateImageAnchorResponseData> OrganizationRequests::UpdateImageAnchor(const UpdateImageAnchorParams& params)
{
    return Mutate("organizations/UpdateImageAnchor",
                  Json::Object({{"filter", params.Filter}, {"input", params.Payload}}));
}

// The payload and path are taken by value, so the coroutine keeps its own copies while it is
// suspended.
Async<std::optional<RawGraphQLResponse<CreateOrganizationResponseData>>>
OrganizationRequests::CreateOrganization(CreateOrganizationPayload payload, QString filePath)
{
    const auto response =
        co_await Upload("CreateOrganization", IconForm("organizations/CreateOrganization", payload, filePath),
                        &CreateOrganizationResponseData::CreatedOrganization);
    // Both dereferences rely on Upload, which gives a response only when Data and
    // CreatedOrganization are set.
    if (response)
        Log::Info("CreateOrganization with ID: {0}", response->Data->CreatedOrganization->Id);
    co_return response;
}

Async<std::optional<RawGraphQLResponse<UpdateOrganizationResponseData>>>
OrganizationRequests::UpdateOrganization(UpdateOrganizationPayload payload, QString filePath)
{
    // The member pointer names the field that Upload requires, here the confirmation flag, so an
    // update that the backend turned down gives no value.
    const auto response =
        co_await Upload("UpdateOrganization", IconForm("organizations/UpdateOrganization", payload, filePath),
                        &UpdateOrganizationResponseData::OrganizationUpdated);
    if (response)
        Log::Info("UpdateOrganization: {0}", response->Data->OrganizationUpdated);
    co_return response;
}

} // namespace Tillora
