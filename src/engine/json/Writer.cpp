/*
 * Builds a boost::json tree in place: `Build` hands a writer for the root to a function, which
 * fills it and passes writers for its elements and members on to others. A writer is just a
 * pointer into the tree, which is why its methods are const although they replace what the place
 * held. A list or an object has to be started before `Element` or `Member` adds to it.
 */
#include "engine/json/Writer.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <charconv>

namespace Engine::Json {

namespace {

/// Lowers the leading capitals, but for one that starts the next word: "URLValue" is "urlValue".
std::string CamelCase(std::string_view name)
{
    std::string key(name);
    for (std::size_t i = 0; i < key.size() && key[i] >= 'A' && key[i] <= 'Z'; ++i) {
        // In "URLValue" the V is followed by a small letter, so the loop ends there. The first
        // letter is exempt, so "Name" still becomes "name"; "ID" has no next word and becomes
        // "id".
        const bool startsWord = i + 1 < key.size() && key[i + 1] >= 'a' && key[i + 1] <= 'z';
        if (i > 0 && startsWord)
            break;
        key[i] = char(key[i] + ('a' - 'A'));
    }
    return key;
}

} // namespace

Writer::Writer(boost::json::value& value)
    : value(&value)
{
}

Value Writer::Build(const void* source, WriteFunction write)
{
    boost::json::value root;
    // Writers point into `root`, which is moved from next, so `write` must not keep one past its
    // return.
    write(Writer(root), source);
    return Value(std::move(root));
}

void Writer::Bool(bool flag) const
{
    *value = flag;
}

void Writer::Signed(qint64 number) const
{
    *value = number;
}

void Writer::Unsigned(quint64 number) const
{
    *value = number;
}

void Writer::Real(double number) const
{
    *value = number;
}

void Writer::Real(float number) const
{
    // By way of its digits, so that 0.1f is written 0.1 and not 0.10000000149011612.
    char digits[32];
    double widened = number;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    *value = widened;
}

void Writer::String(const QString& text) const
{
    value->emplace_string() = text.toStdString();
}

void Writer::Enum(int number, std::span<const Enumerator> enumerators) const
{
    // Of enumerators with equal values the first one listed gives the name. A number without a
    // name is written as a number.
    const auto found = std::ranges::find(enumerators, number, &Enumerator::value);
    if (found == enumerators.end())
        Signed(number);
    else
        value->emplace_string() = CamelCase(found->name);
}

void Writer::Copy(const Value& source) const
{
    *value = source.Tree();
}

void Writer::StartList() const
{
    value->emplace_array();
}

Writer Writer::Element() const
{
    return Writer(value->as_array().emplace_back(nullptr));
}

void Writer::StartObject() const
{
    value->emplace_object();
}

Writer Writer::Member(std::string_view key) const
{
    // A missing key is added as null; a key that exists gives its present place, so writing it
    // twice leaves the later value.
    return Writer(value->as_object()[key]);
}

Writer Writer::CamelCaseMember(const QString& name) const
{
    return Member(CamelCase(name.toStdString()));
}

void Writer::Fields(std::span<const Field> fields, std::span<const Key> keys) const
{
    StartObject();
    for (const Field& field : fields) {
        const auto own = std::ranges::find(keys, field.name, &Key::member);
        // A key set for the member is used as it stands; the camel-casing is for the others.
        field.write(own == keys.end() ? Member(CamelCase(field.name)) : Member(own->key), field.source);
    }
}

} // namespace Engine::Json
