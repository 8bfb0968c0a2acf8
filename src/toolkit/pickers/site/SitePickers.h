/*
 * Declares the pickers of facilities and of anchor groups. Facilities are plain records matched by
 * Id; groups are shared records whose rows carry extra state for unfolding.
 */
#pragma once

#include "records/facilities/ProjectData.h"
#include "records/placement/LocalizationProvider.h"
#include "toolkit/pickers/GenericListViewManager.h"

namespace Tillora {

using SharedAnchorsGroup = std::shared_ptr<AnchorsGroup>;
using FacilityListViewItem = ListViewItemBase<ProjectData, SelectionMark::Outline>;

class FacilityListViewManager : public TILLORA_PICKER_OF(ProjectData, FacilityListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultFacilityIcon MEMBER defaultIcon)

    std::shared_ptr<FacilityListViewItem> CreateItem(const ProjectData& facility) const override;
    bool DataComparer(const ProjectData& a, const ProjectData& b) const override { return a.Id == b.Id; }
};

/// The row of a space, which can unfold a list of its operations.
class AnchorGroupListViewItem : public ListViewItemBase<SharedAnchorsGroup, SelectionMark::Outline> {
public:
    using ListViewItemBase::ListViewItemBase;

    /// A space without operations is greyed.
    void Initialize(const QString& anchorGroupName, const QStringList& operations);
    // Flips the state even when the row has no operations.
    void ToggleOperationsPanel();
    bool IsOperationsPanelOpen() const { return entry.expanded; }

    // Arrives through ListViewModel::ClickAccessory, not HandleClick, so unfolding a row neither
    // selects it nor closes the sheet.
    void HandleAccessoryClick() override { ToggleOperationsPanel(); }
};

class AnchorGropuListViewManager : public TILLORA_PICKER_OF(SharedAnchorsGroup, AnchorGroupListViewItem) {
    Q_OBJECT
    QML_ELEMENT

public:
    // Raises both selection events, with none and with an empty list, even if nothing was
    // selected.
    void DeselectAll() { ClearSelection(); }

private:
    std::shared_ptr<AnchorGroupListViewItem> CreateItem(const SharedAnchorsGroup& group) const override;
    // Decides which row SelectItem and ShowSelection find for a group.
    bool DataComparer(const SharedAnchorsGroup& a, const SharedAnchorsGroup& b) const override;
};

} // namespace Tillora
