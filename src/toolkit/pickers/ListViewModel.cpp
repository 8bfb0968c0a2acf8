/*
 * Serves a picker's rows to its view and passes clicks back by index. Each row gets a hook that
 * turns its Repaint into dataChanged for its own position.
 */
#include "toolkit/pickers/ListViewModel.h"

namespace Tillora {
namespace {

constexpr int EntryRole = Qt::UserRole;

} // namespace

void ListViewModel::Replace(Rows newRows)
{
    beginResetModel();
    // A replaced row may live on elsewhere; with its old hook it would announce a change at a
    // position that now belongs to another row.
    for (const auto& row : std::exchange(rows, std::move(newRows)))
        row->repaint = {};
    for (int position = 0; const auto& row : rows) {
        row->OriginalIndex = position;
        row->repaint = [this, position] { emit dataChanged(index(position), index(position)); };
        ++position;
    }
    endResetModel();
}

void ListViewModel::Click(int index)
{
    if (const auto row = At(index))
        row->HandleClick();
}

void ListViewModel::ClickAccessory(int index)
{
    if (const auto row = At(index))
        row->HandleAccessoryClick();
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    const auto row = At(index.row());
    return row && role == EntryRole ? QVariant::fromValue(row->Entry()) : QVariant();
}

QHash<int, QByteArray> ListViewModel::roleNames() const
{
    return {{EntryRole, "entry"}};
}

std::shared_ptr<ListViewRow> ListViewModel::At(int index) const
{
    // An invalid QModelIndex has row -1 and so gives null.
    return index >= 0 && index < rowCount() ? rows[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace Tillora
