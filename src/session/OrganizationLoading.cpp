/*
 * Requests an organization's related data, devices and facilities, and puts the answers into the
 * session store. Requesting and storing are separate functions, so a caller can check between them
 * whether the answer is still wanted. StoreRelatedData has to run before
 * StoreOrganizationFacilities, because it replaces the whole OrganizationRelatedData, including
 * the Projects that the other fills in.
 */
#include "session/OrganizationLoading.h"

#include "backend/Loads.h"
#include "backend/requests/DeviceRequests.h"
#include "backend/requests/OrganizationRequests.h"
#include "backend/requests/ProjectRequests.h"
#include "core/DataManager.h"

namespace Tillora {
namespace {

QString Describe(const DeviceData& device)
{
    const auto& place = device.Location;
    QStringList lines{
        Format("[Devices] === Device: {0} ===", device.Id),
        Format("  Name: \"{0}\"", device.Name),
        Format("  Type: \"{0}\"", device.Type),
        Format("  DateCreated: {0}", device.DateCreated),
        Format("  LastUpdated: {0}", device.LastUpdated),
        "  Location: "
            + (place ? Format("type={0}, lat={1}, lon={2}", place->Type, place->Latitude, place->Longitude) : "null"),
        Format("  Organizations: [{0}]", device.Organizations.join(", ")),
        Format("  Projects: [{0}]", device.Projects.join(", ")),
        Format("  Attributes ({0}):", device.Attributes.size()),
    };
    for (const auto& attribute : device.Attributes) {
        // An attribute without metadata is printed with a default-constructed one, so its line
        // keeps the same layout as the rest.
        const auto unit = attribute.Metadata.value_or(DeviceMetadata());
        lines << Format("    - {0} (type: {1}) = {2} | ", attribute.Name, attribute.Type, attribute.Value.ToString())
                + Format("unit: {0} ({1}) | ", unit.UnitName, unit.UnitSymbol)
                + Format("unitCode: {0} | isDynamic: {1}", unit.UnitCode,
                         unit.IsDynamic ? Format("{0}", *unit.IsDynamic) : "");
    }
    return lines.join('\n');
}

} // namespace

OrganizationRelatedParams RelatedDataParams()
{
    OrganizationRelatedParams params{
        .StatusesFilter = {.Order = "asc", .Orderby = "sequence"},
        .LabelsFilter = {.Order = "desc", .Orderby = "updated_at"},
        .ProvidersFilter = {.LocalizationProviderTypes = QStringList{"anchors_group"}},
        .AnchorsFilter = {.AnchorTypes = QStringList{"image"}},
    };
    // These names were stored by StoreRelatedData from the data loaded before this request.
    if (Data().IsWorkerViewMode)
        params.TasksFilter.StatusNames = Data().ActiveStatusNames;
    return params;
}

Answer<OrganizationRelatedResponseData> RequestRelatedData()
{
    auto result = co_await OrganizationRequests::OrganizationRelatedData(RelatedDataParams());
    // The mark is put on the data itself, so it stays with it when a caller passes on the data
    // without the surrounding result.
    if (result.ResponseData)
        result.ResponseData->HoldsAnswersUpTo = result.AnswersBefore;
    co_return result;
}

void StoreRelatedData(const OrganizationRelatedResponseData& data)
{
    Data().OrganizationRelatedData = data;
    // The assignment above has replaced Projects as well, so the outcome of an earlier facility
    // load no longer describes what the store holds.
    Data().FacilitiesLoad = {};
    Data().ActiveStatusNames = data.ActiveStatusNames();
}

Answer<DevicesResponseData> RequestOrganizationDevices(const QString& organizationId)
{
    return DeviceRequests::GetDevices(organizationId, std::nullopt);
}

Answer<RetrieveProjectsResponseData> RequestOrganizationFacilities()
{
    return ProjectRequests::RetrieveProjects({});
}

void StoreOrganizationDevices(const GraphQLResult<DevicesResponseData>& result, const FailureReport& report)
{
    auto& data = Data();
    // Cleared ahead of the check, so that the early return leaves no devices of another
    // organization behind.
    data.Devices.clear();
    if (!Loaded(result, data.DevicesLoad, "The sensors could not be loaded.", report))
        return;
    data.Devices = result.ResponseData->Devices;
    Log::Info("[Devices] Retrieved {0} devices for organization {1}", data.Devices.size(),
              data.currentOrganization ? data.currentOrganization->Id : QString());
    for (const auto& device : data.Devices)
        Log::Info("{0}", Describe(*device));
}

bool StoreOrganizationFacilities(const GraphQLResult<RetrieveProjectsResponseData>& result, const FailureReport& report)
{
    auto& data = Data();
    if (!Loaded(result, data.FacilitiesLoad, "The facilities could not be loaded.", report))
        return false;
    // A successful answer without Projects counts as an empty list and replaces the facilities
    // held so far.
    data.OrganizationRelatedData.Projects = result.ResponseData->Projects.value_or(Paginatable<ProjectData>()).Items;
    return true;
}

} // namespace Tillora
