#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// A facility in a list. To the backend a facility is a "project".
struct ProjectData {
    QString Id;
    QString Name;
    QString Description;
    QString Status;
    QString GlbStatus;
    QString MetadataStatus;
    QString ThumbnailUrl;
    qint64 CreatedAt = 0;
    qint64 UpdatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(ProjectData, (),
                      (Id, Name, Description, Status, GlbStatus, MetadataStatus, ThumbnailUrl, CreatedAt, UpdatedAt))

/// A facility with its building-model files and the state of their processing.
struct ProjectDetailsData : ProjectData {
    QString GlbError;
    QString MetadataError;
    QString IfcUrl;
    QString GlbUrl;
    QString MetadataUrl;
    QString ProcessingPhase;
    float ProcessingProgress = 0;
    QString ProcessingMessage;
    std::optional<qint64> ProcessingStartedAt;
    std::optional<qint64> ProcessingCompletedAt;
};
BOOST_DESCRIBE_STRUCT(ProjectDetailsData, (ProjectData),
                      (GlbError, MetadataError, IfcUrl, GlbUrl, MetadataUrl, ProcessingPhase, ProcessingProgress,
                       ProcessingMessage, ProcessingStartedAt, ProcessingCompletedAt))

using FacilityData = ProjectData;
using FacilityDetailsData = ProjectDetailsData;

/// A further model of a facility, processed just as the facility's own.
struct LayerBackendData : ProjectDetailsData {
    QString ProjectId;
    QString Type;
};
BOOST_DESCRIBE_STRUCT(LayerBackendData, (ProjectDetailsData), (ProjectId, Type))

} // namespace Tillora
