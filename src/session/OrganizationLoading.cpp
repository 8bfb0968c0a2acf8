#include "session/OrganizationLoading.h"

#include "core/DataManager.h"

namespace Tillora {

OrganizationRelatedParams RelatedDataParams()
{
    OrganizationRelatedParams params{
        .StatusesFilter = {.Order = "asc", .Orderby = "sequence"},
        .LabelsFilter = {.Order = "desc", .Orderby = "updated_at"},
        .ProvidersFilter = {.LocalizationProviderTypes = QStringList{"anchors_group"}},
        .AnchorsFilter = {.AnchorTypes = QStringList{"image"}},
    };
    if (Data().IsWorkerViewMode)
        params.TasksFilter.StatusNames = Data().ActiveStatusNames;
    return params;
}

void StoreRelatedData(const OrganizationRelatedResponseData& data)
{
    Data().OrganizationRelatedData = data;
    Data().ActiveStatusNames = data.ActiveStatusNames();
}

} // namespace Tillora
