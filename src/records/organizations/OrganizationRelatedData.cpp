/*
 * Collects the names of unfinished statuses by an exact, case-sensitive match on category; without
 * a match the list is empty.
 */
#include "records/organizations/OrganizationRelatedData.h"

namespace Tillora {

QStringList OrganizationRelatedResponseData::ActiveStatusNames() const
{
    QStringList names;
    for (const TaskStatusData& status : Statuses.Items) {
        if (status.Category == u"open" || status.Category == u"active")
            names.append(status.Name);
    }
    return names;
}

} // namespace Tillora
