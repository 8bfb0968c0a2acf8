#pragma once

#include "engine/runtime/Event.h"
#include "toolkit/pickers/ListViewEntry.h"

namespace Tillora {

enum class SelectionSource { Programmatic, UserInteraction };

/// How a row shows that it is selected.
enum class SelectionMark { None, Outline, Toggle, OutlineAndToggle };

/// One row of a picker. It is plain data: only the rows near the viewport have an item on the screen.
class ListViewRow {
public:
    ListViewRow(ListViewEntry entry, SelectionMark mark);
    virtual ~ListViewRow() = default;

    virtual void Select() { ShowSelected(true); }
    virtual void Deselect() { ShowSelected(false); }
    /// The row's own button, where it has one.
    virtual void HandleAccessoryClick() {}
    void HandleClick();

    const ListViewEntry& Entry() const { return entry; }

    int OriginalIndex = 0;
    Engine::Event<ListViewRow*, SelectionSource> OnItemClicked;

protected:
    /// Call after changing `entry`.
    void Repaint() const;

    ListViewEntry entry;

private:
    friend class ListViewModel;

    void ShowSelected(bool selected);

    SelectionMark mark;
    std::function<void()> repaint;
};

/// A row that stands for one record.
template<class TData, SelectionMark Mark>
class ListViewItemBase : public ListViewRow {
public:
    ListViewItemBase(TData data, ListViewEntry entry)
        : ListViewRow(std::move(entry), Mark)
        , AssociatedData(std::move(data))
    {
    }

    TData AssociatedData;
};

} // namespace Tillora
