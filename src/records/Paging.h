#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

struct PageInfo {
    quint32 CurrentPage = 0;
    quint32 PageSize = 0;
    quint32 TotalPages = 0;
    quint32 TotalItems = 0;
};
BOOST_DESCRIBE_STRUCT(PageInfo, (), (CurrentPage, PageSize, TotalPages, TotalItems))

/// Pages are counted from 1. A filter without one leaves the page to the backend.
struct PaginationInput {
    int Page = 0;
    int Size = 0;
};
BOOST_DESCRIBE_STRUCT(PaginationInput, (), (Page, Size))

/// The only page that the app ever asks for.
inline constexpr PaginationInput FirstPage{.Page = 1, .Size = 200};

/// One page of a list result.
template<class T>
struct Paginatable {
    std::vector<T> Items;
    std::optional<Tillora::PageInfo> PageInfo;

    bool IsListEmpty() const { return Items.empty(); }

    BOOST_DESCRIBE_CLASS(Paginatable, (), (Items, PageInfo), (), ())
};

} // namespace Tillora
