/*
 * Keeps the fields in a vector that is searched from the front; as additions go through `Set`, a
 * name occurs at most once.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace Engine {
namespace {

auto Named(const QString& name)
{
    // Holds a reference to `name`, so the result must be used while that string lives.
    return [&name](const HttpHeaders::Field& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> initial)
{
    for (const auto& [name, value] : initial)
        Set(name, value);
}

void HttpHeaders::Set(const QString& name, const QString& value)
{
    // A replaced field keeps its position and the spelling of its name: setting "accept" over
    // "Accept" changes the value alone.
    if (const auto found = std::ranges::find_if(fields, Named(name)); found != fields.end())
        found->second = value;
    else
        fields.emplace_back(name, value);
}

void HttpHeaders::Remove(const QString& name)
{
    std::erase_if(fields, Named(name));
}

std::optional<QString> HttpHeaders::Find(const QString& name) const
{
    const auto found = std::ranges::find_if(fields, Named(name));
    return found != fields.end() ? std::optional(found->second) : std::nullopt;
}

HttpHeaders HttpHeaders::With(const HttpHeaders& overrides) const
{
    HttpHeaders merged = *this;
    for (const auto& [name, value] : overrides)
        merged.Set(name, value);
    return merged;
}

} // namespace Engine
