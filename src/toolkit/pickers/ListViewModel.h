#pragma once

#include "toolkit/pickers/ListViewItemBase.h"

#include <QAbstractListModel>

namespace Tillora {

/// The rows of a picker, for its list on the screen.
class ListViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Rows = std::vector<std::shared_ptr<ListViewRow>>;

    const Rows& All() const { return rows; }
    void Replace(Rows newRows);

    Q_INVOKABLE void Click(int index);
    Q_INVOKABLE void ClickAccessory(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    /// Shared, since a handler of the row may replace all rows.
    std::shared_ptr<ListViewRow> At(int index) const;

    Rows rows;
};

} // namespace Tillora
