/*
 * Binds the generic picker list to task statuses, labels and priority levels. Each manager
 * supplies a factory for its item type and a comparer that decides when two records are the same
 * entry. Priorities have two managers over the same data: one uses items marked `Outline`, as
 * statuses do, and the other items marked `Toggle`, as labels do.
 */
#pragma once

#include "core/settings/PriorityUtility.h"
#include "records/tasks/TaskParts.h"
#include "toolkit/pickers/GenericListViewManager.h"

namespace Tillora {

using StatusListViewItem = ListViewItemBase<TaskStatusData, SelectionMark::Outline>;
using LabelsListViewItem = ListViewItemBase<LabelData, SelectionMark::Toggle>;
using PriorityListViewItem = ListViewItemBase<PriorityLevel, SelectionMark::Outline>;
using PriorityMultipleListViewItem = ListViewItemBase<PriorityLevel, SelectionMark::Toggle>;

class StatusListViewManager : public TILLORA_PICKER_OF(TaskStatusData, StatusListViewItem) {
    Q_OBJECT
    QML_ELEMENT

    std::shared_ptr<StatusListViewItem> CreateItem(const TaskStatusData& status) const override;
    // Only the name counts: two statuses that share it are one entry, even if their other fields
    // differ.
    bool DataComparer(const TaskStatusData& a, const TaskStatusData& b) const override { return a.Name == b.Name; }
};

class LabelsListViewManager : public TILLORA_PICKER_OF(LabelData, LabelsListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultLabelIcon MEMBER defaultIcon)

    std::shared_ptr<LabelsListViewItem> CreateItem(const LabelData& label) const override;
    // Only the id counts, so a renamed label still matches an older copy of itself.
    bool DataComparer(const LabelData& a, const LabelData& b) const override { return a.Id == b.Id; }
};

/// Knows a level by its identity.
class PriorityListViewManager : public TILLORA_PICKER_OF(PriorityLevel, PriorityListViewItem) {
    Q_OBJECT
    QML_ELEMENT

    std::shared_ptr<PriorityListViewItem> CreateItem(const PriorityLevel& level) const override;
    bool DataComparer(const PriorityLevel& a, const PriorityLevel& b) const override { return a == b; }
};

/// Knows a level by its name.
class PriorityMultipleListViewManager : public TILLORA_PICKER_OF(PriorityLevel, PriorityMultipleListViewItem) {
    Q_OBJECT
    QML_ELEMENT

    std::shared_ptr<PriorityMultipleListViewItem> CreateItem(const PriorityLevel& level) const override;
    bool DataComparer(const PriorityLevel& a, const PriorityLevel& b) const override;
};

} // namespace Tillora
