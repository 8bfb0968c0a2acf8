/*
 * Fills the shared organization texts from a record, and cuts the initial that can stand in for an
 * icon.
 */
#include "features/shell/OrganizationDisplay.h"

#include "core/SessionRecords.h"

#include <QTextBoundaryFinder>

namespace Tillora {

void OrganizationDisplay::Display(OrganizationData& organization)
{
    if (organization.Icon.startsWith("http://"))
        organization.Icon.replace("http://", "https://");

    // A missing owner becomes one with default names, so the text below can be formatted without a
    // check.
    const User owner = organization.Owner.value_or(User());
    Set(organizationNameText, organization.Name);
    Set(ownerText, IsOwner(organization) ? "Owner: You" : Format("Owner: {0} {1}", owner.FirstName, owner.LastName));
    Set(iconUrl, organization.Icon);
    Set(defaultText, InitialOf(organization.Name));
}

QString InitialOf(const QString& name)
{
    // A character can take several code units, as an emoji does.
    return name.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, name).toNextBoundary()).toUpper();
}

} // namespace Tillora
