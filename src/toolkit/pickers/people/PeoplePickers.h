/*
 * Declares two pickers over Member that differ in mark and rules: one outlines the chosen
 * assignee, the other tracks a selection without showing it on the row.
 */
#pragma once

#include "records/people/User.h"
#include "toolkit/pickers/GenericListViewManager.h"

namespace Tillora {

using AssigneeListViewItem = ListViewItemBase<Member, SelectionMark::Outline>;
using MemberListViewItem = ListViewItemBase<Member, SelectionMark::None>;

class AssigneeListViewManager : public TILLORA_PICKER_OF(Member, AssigneeListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultUserIcon MEMBER defaultIcon)

    std::shared_ptr<AssigneeListViewItem> CreateItem(const Member& member) const override;
    // By Id, so a reloaded member whose name has changed still finds its row.
    bool DataComparer(const Member& a, const Member& b) const override { return a.Id == b.Id; }
};

/// The organization's members. Only its owner can pick one, and a pick leaves the sheet open.
class MemberListViewManager : public TILLORA_PICKER_OF(Member, MemberListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultUserIcon MEMBER defaultIcon)
    Q_PROPERTY(QString crownIcon MEMBER crownIcon)
    Q_PROPERTY(QColor crownColor MEMBER crownColor)

public:
    /// `isOwner`: whether the signed-in user owns the organization.
    void Initialize(const List& dataList, const Choice& selectedData, bool isOwner);
    void Initialize(const List& dataList, const List& selectedDataList, bool isOwner);
    // Accepts null. It resets only how the row looks: the manager's selection keeps the row, and
    // no event is raised.
    static void SafeDeselect(MemberListViewItem* item);

private:
    std::shared_ptr<MemberListViewItem> CreateItem(const Member& member) const override;
    bool DataComparer(const Member& a, const Member& b) const override { return a.Id == b.Id; }
    // HandleItemClicked asks this after a pick in single mode.
    bool ClosesSheetOnPick() const override { return false; }

    QString crownIcon;
    QColor crownColor;
    // Holds for the rows built by the latest Initialize; changing it later does not alter them.
    bool isInitializingAsOwner = false;
};

} // namespace Tillora
