/*
 * Fills a dropdown with the members' full names and ties the chosen row back to a member by that
 * name. A fill starts from the default look, rebuilds the names, then selects through the same
 * range check as a user's pick. A later read looks the name up in the store again.
 */
#include "features/tasks/dropdown/DropdownLogic.h"

#include "core/DataManager.h"

namespace Tillora {
namespace {

QString FullName(const Member& member)
{
    return member.FirstName + " " + member.LastName;
}

} // namespace

void DropdownLogic::InitializeDropdown(const std::optional<User>& assigneeToSelect)
{
    ResetToDefault();
    items.clear();
    for (const Member& member : Data().OrganizationRelatedData.Members)
        items.append(FullName(member));
    emit itemsChanged();
    if (!assigneeToSelect)
        return;
    const QString name = FullName(assigneeToSelect->ToMember());
    // A name that is not in the list gives -1, which Select turns into the default look, so the
    // check below sees -1 too. Of equal names the first is taken.
    Select(static_cast<int>(items.indexOf(name)));
    if (selectedIndex < 0)
        Log::Warning("Assignee '{0}' not found in dropdown items. Displaying default.", name);
}

void DropdownLogic::ApplyDefaultStateVisually()
{
    Set(selectedText, originalDefaultText);
    Set(selectedIcon, originalIconEnabledState ? originalDefaultIcon : QString());
}

void DropdownLogic::ResetToDefault()
{
    ApplyDefaultStateVisually();
    Set(selectedIndex, -1);
}

void DropdownLogic::Select(int index)
{
    if (index < 0 || index >= items.size())
        return ResetToDefault();
    Set(selectedText, items[index]);
    Set(selectedIcon, memberIcon);
    Set(selectedIndex, index);
}

std::optional<Member> DropdownLogic::GetSelectedMember() const
{
    if (selectedIndex < 0 || selectedIndex >= items.size())
        return std::nullopt;
    const auto& members = Data().OrganizationRelatedData.Members;
    // Searched by name, not by index, since the store's members may have changed after the list
    // was filled; a name no longer there gives no member.
    const auto found = std::ranges::find(members, items[selectedIndex], FullName);
    return found == members.end() ? std::nullopt : std::optional(*found);
}

} // namespace Tillora
