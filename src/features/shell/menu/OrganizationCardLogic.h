/*
 * Shows one organization as a card and raises an event with its record on a click; the listener
 * decides what the click does.
 */
#pragma once

#include "features/shell/OrganizationDisplay.h"

namespace Tillora {

/// One of the user's organizations in the side menu.
class OrganizationCardLogic : public Tillora::OrganizationDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected MEMBER selected NOTIFY changed)

public:
    void Initialize(std::shared_ptr<Tillora::OrganizationData> organization, bool isSelectedOrganization)
    {
        // Must not be null, as Display works on it. The record is shared, so an icon address that
        // Display rewrites changes for its other holders too.
        OrganizationData = std::move(organization);
        Display(*OrganizationData);
        SetSelectedState(isSelectedOrganization);
    }

    void SetSelectedState(bool isSelected) { Set(selected, isSelected); }
    Q_INVOKABLE void Click() const { organizationCardButton.Raise(OrganizationData); }

    std::shared_ptr<Tillora::OrganizationData> OrganizationData;
    Event<std::shared_ptr<Tillora::OrganizationData>> organizationCardButton;
    bool selected = false;
};

} // namespace Tillora
