/*
 * Builds the rows of facilities and anchor groups. A group's row starts with its name only; its
 * operations arrive later through Initialize, which repaints the row in place.
 */
#include "toolkit/pickers/site/SitePickers.h"

#include "core/SessionRecords.h"

namespace Tillora {

std::shared_ptr<FacilityListViewItem> FacilityListViewManager::CreateItem(const ProjectData& facility) const
{
    return std::make_shared<FacilityListViewItem>(
        facility, ListViewEntry{.title = "Facility_" + facility.Id, .icon = defaultIcon, .text = facility.Name});
}

void AnchorGroupListViewItem::Initialize(const QString& anchorGroupName, const QStringList& operations)
{
    Log::Info("Initialize anchor group list view item");
    entry.text = anchorGroupName;
    entry.operations = operations;
    // An invalid QColor means the theme's colour, so a row that was grey loses the grey once it is
    // given operations.
    entry.iconColor = entry.textColor = operations.isEmpty() ? QColor::fromRgbF(0.7f, 0.7f, 0.7f) : QColor();
    Repaint();
}

void AnchorGroupListViewItem::ToggleOperationsPanel()
{
    entry.expanded = !entry.expanded;
    Repaint();
}

std::shared_ptr<AnchorGroupListViewItem> AnchorGropuListViewManager::CreateItem(const SharedAnchorsGroup& group) const
{
    return std::make_shared<AnchorGroupListViewItem>(
        group, ListViewEntry{.title = "Status_" + group->Name, .icon = defaultIcon, .text = group->Name});
}

bool AnchorGropuListViewManager::DataComparer(const SharedAnchorsGroup& a, const SharedAnchorsGroup& b) const
{
    // Groups that the store does not know have no provider, and are not the same for that.
    const QString providerId = GetProviderID(*a);
    // The same object matches even without a provider. Two objects match when both give, say,
    // "p1", but not when both give an empty id.
    return a == b || (!providerId.isEmpty() && providerId == GetProviderID(*b));
}

} // namespace Tillora
