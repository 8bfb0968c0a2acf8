#pragma once

#include "backend/Results.h"
#include "backend/markers/MarkerLoadResult.h"
#include "records/tasks/TaskOperations.h"

#include <QSet>

namespace Tillora {

/// The backend's side of the inspection markers: a finding is a task, and its place is its first scene object.
class InspectionMarkerService {
public:
    /// Task ids in decimal digits; without a set, every task counts.
    using TaskIds = std::optional<QSet<QString>>;

    /// The markers of the facility's newest 200 tasks, which replace the session store's cached tasks. A failure, which
    /// is not reported here, still brings the markers of the facility's tasks in that cache: they may lack some.
    static Answer<std::vector<MarkerLoadResult>> FetchMarkersForProjectAsync(QString projectID,
                                                                             TaskIds relatedTaskIds = {});
    /// One marker for each task that has a usable position.
    static std::vector<MarkerLoadResult> ConvertTasksToMarkerResults(const std::vector<TaskData>& tasks,
                                                                     const TaskIds& relatedTaskIds = {});

    /// The id of the scene object that holds the task's place, among the facility's newest 200 tasks: empty when the
    /// task has no place. An answer without that task has failed.
    static Answer<QString> FetchPositionIdAsync(std::optional<QString> projectID, quint64 taskId);

    /// Archives the task.
    static Answer<DeleteTaskResponseData> DeleteTaskAsync(quint64 taskId);
    /// Once the backend has the new place, the session store's copy of the task has it too.
    static Answer<UpdateTaskPositionResponseData> UpdateTaskPositionAsync(quint64 taskId, QString sceneObjectId,
                                                                          QVector3D localPos, QQuaternion localRot);
    /// Gives the task a place in the space, in place of any that it had.
    static Answer<SetTaskPositionResponseData> SetTaskPositionAsync(quint64 taskId, QString localizationProviderID,
                                                                    QVector3D localPos, QQuaternion localRot);
};

} // namespace Tillora
