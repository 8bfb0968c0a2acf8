#pragma once

#include "toolkit/pickers/ListViewManager.h"

namespace Tillora {

namespace Detail {

/// A record or none: a shared record is its own "none".
template<class TData>
struct Nullable {
    using Type = std::optional<TData>;
    static const TData& Unwrap(const Type& choice) { return *choice; }
    static bool IsNull(const TData&) { return false; }
};

template<class Record>
struct Nullable<std::shared_ptr<Record>> {
    using Type = std::shared_ptr<Record>;
    static const Type& Unwrap(const Type& choice) { return choice; }
    static bool IsNull(const Type& record) { return !record; }
};

} // namespace Detail

/// A picker over records of one type. Fill it from `OnListViewOpened`, and listen to one of the selection events.
template<class TData, class TItem>
class GenericListViewManager : public ListViewManager {
    using Nullable = Detail::Nullable<TData>;

public:
    using List = std::vector<TData>;
    /// `std::optional<TData>`, or `TData` itself where that is a `shared_ptr`.
    using Choice = typename Nullable::Type;

    /// `options` tells whether the list of the store that `dataList` comes from could be loaded.
    void Initialize(const List& dataList, const List& selectedDataList, const LoadMark& options = {})
    {
        ShowRows(PopulateListView(dataList), options, [this, selectedDataList] { SelectItems(selectedDataList); });
    }

    void Initialize(const List& dataList, const Choice& selectedData, const LoadMark& options = {})
    {
        Initialize(dataList, selectedData ? List{Nullable::Unwrap(selectedData)} : List(), options);
    }

    /// Selects by record: no event is raised, and the sheet stays as it is.
    void SelectItem(const Choice& dataToSelect, bool addToSelection)
    {
        SelectRow(dataToSelect ? RowOf(Nullable::Unwrap(dataToSelect)) : nullptr, addToSelection);
    }

    /// Shows this selection in place of the one shown, without events: for an owner whose records changed while the
    /// picker was open, as after a refused pick, so that the next click reports only its own change.
    void ShowSelection(const List& selected)
    {
        ReplaceSelection([this, selected] {
            SelectRow(nullptr, false);
            SelectItems(selected);
        });
    }

    Choice SelectedData() const { return selectedItems.empty() ? Choice() : DataOf(selectedItems.front()); }

    List SelectedDataList() const
    {
        List selected;
        std::ranges::transform(selectedItems, std::back_inserter(selected), DataOf);
        return selected;
    }

    TItem& ItemAt(std::size_t index) { return static_cast<TItem&>(*ListView()->All().at(index)); }

    /// A pick in single mode; none when it is undone.
    Event<Choice> OnDataSelected;
    /// The whole selection, after a click has changed it.
    Event<List> OnMultipleDataSelected;

protected:
    /// The row for a record, which is never null.
    virtual std::shared_ptr<TItem> CreateItem(const TData& data) const = 0;
    virtual bool DataComparer(const TData& a, const TData& b) const = 0;

private:
    static const TData& DataOf(const ListViewRow* row) { return static_cast<const TItem*>(row)->AssociatedData; }

    ListViewModel::Rows PopulateListView(const List& dataList) const
    {
        ListViewModel::Rows rows;
        rows.reserve(dataList.size());
        for (const auto& data : dataList) {
            if (!Nullable::IsNull(data))
                rows.push_back(CreateItem(data));
        }
        return rows;
    }

    ListViewRow* RowOf(const TData& data) const
    {
        if (Nullable::IsNull(data))
            return nullptr;
        const auto found =
            std::ranges::find_if(activeItems, [&](auto* row) { return DataComparer(DataOf(row), data); });
        return found == activeItems.end() ? nullptr : *found;
    }

    void SelectItems(const List& dataListToSelect)
    {
        for (const auto& data : dataListToSelect) {
            if (selectionMode == Multiple || selectedItems.empty())
                SelectRow(RowOf(data), true);
        }
    }

    void ReportPick() override { OnDataSelected.Raise(SelectedData()); }
    void ReportSelection() override { OnMultipleDataSelected.Raise(SelectedDataList()); }
};

} // namespace Tillora

/// Names a picker's base class. Qt's tools know no templates, so they are shown the plain class behind it.
#ifdef Q_MOC_RUN
#define TILLORA_PICKER_OF(Data, Item) Tillora::ListViewManager
#else
#define TILLORA_PICKER_OF(Data, Item) Tillora::GenericListViewManager<Data, Item>
#endif
