/*
 * Copies the name, status, description and thumbnail address of one `ProjectData` into properties
 * that QML binds to, and turns a press on the card into an event for its owner.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/facilities/ProjectData.h"

namespace Tillora {

/// One facility on the organization's dashboard.
class FacilityCardOutline : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString facilityName MEMBER facilityName NOTIFY changed)
    Q_PROPERTY(QString facilityType MEMBER facilityType NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString thumbnailUrl MEMBER thumbnailUrl NOTIFY changed)

public:
    void Setup(const ProjectData& facility)
    {
        Set(facilityName, facility.Name);
        // The type line is filled from the project's status; an empty status reads "Unknown",
        // while an empty description or thumbnail passes through unchanged.
        Set(facilityType, facility.Status.isEmpty() ? "Unknown" : facility.Status);
        Set(description, facility.Description);
        Set(thumbnailUrl, facility.ThumbnailUrl);
    }

    Q_INVOKABLE void Click() const { facilityCardOutlineButton.Raise(); }

    QString facilityName;
    QString facilityType;
    QString description;
    QString thumbnailUrl;
    Event<> facilityCardOutlineButton;
};

} // namespace Tillora
