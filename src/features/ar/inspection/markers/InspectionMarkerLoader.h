#pragma once

#include "backend/markers/InspectionMarkerService.h"

namespace Engine {
class Transform;
}

namespace Tillora {

class InspectionMarkerSpawner;
class LoadState;

/// Places the findings that the backend holds for a section's facility below the section's root. With an
/// inspection task chosen, only that task's and its findings' markers. `load` tells whether they could be loaded.
class InspectionMarkerLoader {
public:
    InspectionMarkerLoader(InspectionMarkerSpawner& spawner, LoadState& load)
        : spawner(spawner)
        , load(load)
    {
    }

    /// The loader must outlive the call: its owner awaits it.
    Async<> RefreshMarkersAsync(QString anchorImageId, QString sectionName, Ref<Engine::Transform> anchorRoot);
    Async<> LoadMarkersFromBackendAsync(QString anchorImageId, QString sectionName, Ref<Engine::Transform> anchorRoot,
                                        InspectionMarkerService::TaskIds relatedTaskIds);
    void ProcessFetchedMarkers(const std::vector<MarkerLoadResult>& results, const QString& anchorImageId,
                               const QString& sectionName, Engine::Transform* anchorRoot);
    static QString GetProjectIDForAnchor(const QString& anchorImageId);
    static QSet<QString> GetRelatedTaskIds();

private:
    InspectionMarkerSpawner& spawner;
    LoadState& load;
};

} // namespace Tillora
