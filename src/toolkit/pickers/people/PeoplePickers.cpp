/*
 * Builds the rows for people. Both pickers share EntryOf for name and icon; the member picker then
 * adjusts the entry by who is looking and by whether the member owns the organization.
 */
#include "toolkit/pickers/people/PeoplePickers.h"

#include "core/DataManager.h"

namespace Tillora {
namespace {

ListViewEntry EntryOf(const Member& member, const QString& icon)
{
    return {.title = "Assignee_" + member.Id, .icon = icon, .text = member.FirstName + " " + member.LastName};
}

} // namespace

std::shared_ptr<AssigneeListViewItem> AssigneeListViewManager::CreateItem(const Member& member) const
{
    return std::make_shared<AssigneeListViewItem>(member, EntryOf(member, defaultIcon));
}

void MemberListViewManager::Initialize(const List& dataList, const Choice& selectedData, bool isOwner)
{
    // Set before the base call, which runs CreateItem for each member and so reads the flag at
    // once.
    isInitializingAsOwner = isOwner;
    GenericListViewManager::Initialize(dataList, selectedData);
}

void MemberListViewManager::Initialize(const List& dataList, const List& selectedDataList, bool isOwner)
{
    isInitializingAsOwner = isOwner;
    GenericListViewManager::Initialize(dataList, selectedDataList);
}

void MemberListViewManager::SafeDeselect(MemberListViewItem* item)
{
    if (item)
        item->Deselect();
}

std::shared_ptr<MemberListViewItem> MemberListViewManager::CreateItem(const Member& member) const
{
    auto entry = EntryOf(member, defaultIcon);
    // For a viewer who is not the owner, the row has no delete icon and HandleClick ignores it.
    entry.deleteIcon = entry.interactable = isInitializingAsOwner;
    if (Data().IsMemberOwnerOfOrganization(member)) {
        // Replaces the default icon set by EntryOf.
        entry.icon = crownIcon;
        entry.iconColor = entry.outlineColor = crownColor;
    }
    return std::make_shared<MemberListViewItem>(member, std::move(entry));
}

} // namespace Tillora
