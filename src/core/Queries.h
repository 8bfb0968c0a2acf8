#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Tillora {

/// The three steps that the session store's queries are made of, over lists of pointers.
namespace Queries {

template<class Pointer, class Condition>
std::vector<Pointer> Where(const std::vector<Pointer>& items, Condition condition)
{
    std::vector<Pointer> found;
    std::ranges::copy_if(items, std::back_inserter(found), [&](const Pointer& item) { return condition(*item); });
    return found;
}

template<class Pointer, class Condition>
Pointer First(const std::vector<Pointer>& items, Condition condition)
{
    const auto found = std::ranges::find_if(items, [&](const Pointer& item) { return condition(*item); });
    return found == items.end() ? nullptr : *found;
}

/// What `getter` gives for each item, leaving out the nulls.
template<class Pointer, class Getter>
auto Collect(const std::vector<Pointer>& items, Getter getter)
{
    std::vector<std::invoke_result_t<Getter, const Pointer&>> found;
    for (const auto& item : items) {
        if (auto part = std::invoke(getter, item))
            found.push_back(std::move(part));
    }
    return found;
}

} // namespace Queries

} // namespace Tillora
