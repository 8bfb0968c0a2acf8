#pragma once

#include "records/Paging.h"
#include "records/facilities/ProjectData.h"
#include "records/placement/AnchorData.h"
#include "records/placement/LocalizationProvider.h"
#include "records/tasks/TaskParts.h"

namespace Tillora {

/// What is loaded with an organization. The session store keeps one; whatever is not loaded is empty.
struct OrganizationRelatedResponseData {
    std::vector<Member> Members;
    Paginatable<LabelData> Labels;
    Paginatable<TaskStatusData> Statuses;
    int TasksCount = 0;
    Paginatable<std::shared_ptr<LocalizationProvider>> LocalizationProviders;
    Paginatable<std::shared_ptr<AnchorData>> Anchors;
    std::vector<ProjectData> Projects; ///< Not part of the answer: the organization's dashboard fills it.
    /// Not part of the answer: the writes whose answers had come when it was asked for (`AnswersBefore`), which
    /// it holds already, so that their answers must not move its figures again.
    quint64 HoldsAnswersUpTo = 0;

    /// The names of the statuses whose category is "open" or "active", in order.
    QStringList ActiveStatusNames() const;
};
BOOST_DESCRIBE_STRUCT(OrganizationRelatedResponseData, (),
                      (Members, Labels, Statuses, TasksCount, LocalizationProviders, Anchors, Projects))

} // namespace Tillora
