/*
 * Turns the nodes of a parsed JSON tree into checked C++ values. Each Reader points at one node
 * and at the Reader it came from, so a parent must outlive its children. For a record, Fields
 * matches keys to members and calls their read functions, which come back to the typed getters
 * here. A value that does not fit ends in Fail, which follows the parents up to build the path.
 */
#include "engine/json/Reader.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Json {

namespace {

// 2^53 + 1 already rounds to 2^53, so from here on a double no longer proves which whole number
// was written.
constexpr double LargestExactInteger = 9007199254740992.0; // 2^53

// Folds ASCII letters only; other UTF-8 bytes must be identical.
bool SameName(std::string_view a, std::string_view b)
{
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

/// The name of the member that a key fills; empty for the plain name of a member that has a key of its own.
std::string_view MemberNameOf(std::string_view key, std::span<const Key> keys)
{
    for (const Key& own : keys) {
        if (SameName(own.key, key))
            return own.member;
    }
    // With the key "uuid" for member Id, "uuid" gives "Id" above, "id" gives an empty name that
    // matches no field, and "name" passes through unchanged.
    const bool renamed = std::ranges::any_of(keys, [key](const Key& own) { return SameName(own.member, key); });
    return renamed ? std::string_view() : key;
}

/// "5.0" is a whole number too, unless it is so large that parsing may have rounded it.
std::optional<qint64> WholeNumber(const boost::json::value& value)
{
    if (const auto* number = value.if_int64())
        return *number;
    // A uint64 node is neither kind and gives nothing; Unsigned looks at it separately.
    const double* real = value.if_double();
    if (real && std::abs(*real) < LargestExactInteger && std::trunc(*real) == *real)
        return qint64(*real);
    return std::nullopt;
}

const char* KindName(const boost::json::value& value)
{
    if (value.is_number())
        return "a number";
    if (value.is_string())
        return "text";
    if (value.is_bool())
        return "true or false";
    if (value.is_array())
        return "a list";
    return value.is_object() ? "an object" : "null";
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Reader::Reader(const boost::json::value& root, std::string_view rootPath)
    : value(&root)
    , key(rootPath)
{
}

Reader::Reader(const Reader& parent, const boost::json::value& value, std::string_view key, std::size_t index)
    : value(&value)
    , parent(&parent)
    , key(key)
    , index(index)
    , depth(parent.depth + 1)
{
    // Parse has its own limit, but a Value can also be made from a ready tree. Parent, key and
    // index are already set here, so the error gets its full path.
    if (depth > MaxDepth)
        Fail("The document is nested too deeply.");
}

bool Reader::IsNull() const
{
    return value->is_null();
}

bool Reader::IsString() const
{
    return value->is_string();
}

void Reader::ExpectObject() const
{
    if (!value->is_object())
        FailExpecting("an object");
}

bool Reader::Bool() const
{
    if (!value->is_bool())
        FailExpecting("true or false");
    return value->get_bool();
}

qint64 Reader::Signed(qint64 min, qint64 max) const
{
    if (const auto number = WholeNumber(*value); number && *number >= min && *number <= max)
        return *number;
    if (!value->is_number())
        FailExpecting("a number");
    Fail(QString("Expected a whole number from %1 to %2, got %3.").arg(min).arg(max).arg(String()));
}

quint64 Reader::Unsigned(quint64 max) const
{
    if (const auto number = WholeNumber(*value); number && *number >= 0 && quint64(*number) <= max)
        return quint64(*number);
    // Numbers above the qint64 range arrive here, since WholeNumber gives nothing for them.
    if (const auto* number = value->if_uint64(); number && *number <= max)
        return *number;
    if (!value->is_number())
        FailExpecting("a number");
    Fail(QString("Expected a whole number from 0 to %1, got %2.").arg(max).arg(String()));
}

double Reader::Real(double max) const
{
    if (!value->is_number())
        FailExpecting("a number");
    const auto number = value->to_number<double>();
    // The negated comparison also refuses NaN. For a float member, 1e39 fails here instead of
    // overflowing in the caller's cast.
    if (!(std::abs(number) <= max))
        Fail("The number is too large.");
    return number;
}

QString Reader::String() const
{
    if (const auto* text = value->if_string())
        return FromUtf8(*text);
    if (value->is_number())
        return QString::fromLatin1(Serialize(*value));
    if (!value->is_null())
        FailExpecting("text");
    return {};
}

int Reader::Enum(std::span<const Enumerator> enumerators) const
{
    if (const auto number = FindEnum(enumerators))
        return *number;
    // FindEnum has already refused all but text and numbers, so String() cannot fail here.
    Fail("Unknown value '" + String() + "'.");
}

std::optional<int> Reader::FindEnum(std::span<const Enumerator> enumerators) const
{
    const auto* text = value->if_string();
    if (!text && !value->is_number())
        FailExpecting("a name");
    for (const auto& [name, number] : enumerators) {
        // 2.0 matches the enumerator 2, while 2.5 gives an empty optional that equals no number.
        // The text "2" is only compared with names.
        if (text ? SameName(name, *text) : WholeNumber(*value) == number)
            return number;
    }
    return std::nullopt;
}

Value Reader::Copy() const
{
    // With storage of its own, or it would keep the whole document in memory.
    return IsNull() ? Value() : Value(boost::json::value(*value, boost::json::storage_ptr()));
}

std::size_t Reader::ElementCount() const
{
    if (!value->is_array())
        FailExpecting("a list");
    return value->get_array().size();
}

Reader Reader::Element(std::size_t position) const
{
    return {*this, value->as_array().at(position), {}, position};
}

std::size_t Reader::MemberCount() const
{
    ExpectObject();
    return value->get_object().size();
}

Reader Reader::MemberAt(std::size_t position) const
{
    Q_ASSERT(position < MemberCount());
    const auto& member = value->get_object().begin()[position];
    return {*this, member.value(), member.key(), position};
}

std::optional<Reader> Reader::Member(std::string_view name) const
{
    // If keys differ only in letter case, the first is returned, whereas Fields reads each of them
    // into the same target in turn.
    for (std::size_t i = 0, count = MemberCount(); i < count; ++i) {
        if (SameName(value->get_object().begin()[i].key(), name))
            return MemberAt(i);
    }
    return std::nullopt;
}

QString Reader::MemberKey() const
{
    return FromUtf8(key);
}

void Reader::Fields(std::span<const Field> fields, std::span<const Key> keys) const
{
    // Answers mostly list the members in the record's order, so each search starts behind the last hit.
    std::size_t next = 0;
    for (std::size_t i = 0, count = MemberCount(); i < count; ++i) {
        const Reader member = MemberAt(i);
        const std::string_view name = MemberNameOf(member.key, keys);
        // At most one full round. For fields A, B, C and keys a, c, b: "a" hits at once, "c" tries
        // B and C, then the search wraps and "b" tries A and B. An unknown key tries every field
        // and leaves next where it was.
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            const Field& field = fields[next];
            next = next + 1 == fields.size() ? 0 : next + 1;
            if (SameName(field.name, name)) {
                field.read(member, field.target);
                break;
            }
        }
    }
}

QString Reader::Path() const
{
    if (!parent)
        return MemberKey();
    // Under the root path "reply", the id of a list's first element becomes "reply[0].id"; without
    // a root path it is "[0].id".
    const QString above = parent->Path();
    if (parent->value->is_array())
        return above + '[' + QString::number(index) + ']';
    return above.isEmpty() ? MemberKey() : above + '.' + MemberKey();
}

void Reader::Fail(const QString& message) const
{
    throw ReadError(message, Path());
}

void Reader::FailExpecting(const char* expected) const
{
    Fail(QString("Expected %1, got %2.").arg(expected, KindName(*value)));
}

} // namespace Engine::Json
