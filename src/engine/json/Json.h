#pragma once

// Reads and writes described records (see Describe.h). Include it in source files only.
//
// Reading: keys match in any letter case; unknown keys are ignored; a missing key leaves its member as constructed.
// Null empties a text, list, record, pointer or optional, and is left out of a list of records; for a plain number,
// flag or enumeration it is an error, like any value of the wrong type.
//
// Writing: keys in camel case; an empty optional or pointer is null, never left out; a plain QString is always text.

#include "engine/json/Reader.h"
#include "engine/json/Writer.h"

#ifndef Q_MOC_RUN
#include <boost/describe/members.hpp>
#endif

#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine::Json {

template<class T>
void ReadInto(const Reader& reader, T& target);

template<class T>
void WriteTo(Writer writer, const T& source);

namespace Detail {

template<class T, template<class...> class Template>
inline constexpr bool Is = false;
template<template<class...> class Template, class... Arguments>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

template<class T>
inline constexpr bool IsList = Is<T, std::vector> || Is<T, QList>;

template<class T>
inline constexpr bool IsRecord = boost::describe::has_describe_members<T>::value;

template<class T>
void ReadErased(const Reader& reader, void* target)
{
    ReadInto(reader, *static_cast<T*>(target));
}

template<class T>
void WriteErased(Writer writer, const void* source)
{
    WriteTo(writer, *static_cast<const T*>(source));
}

/// Looking for inherited members is slow to compile, so only records with bases pay for it.
template<class T>
inline constexpr unsigned MemberKinds = boost::describe::mod_public
    | (boost::mp11::mp_empty<boost::describe::describe_bases<T, boost::describe::mod_public>>::value
           ? 0u
           : unsigned(boost::describe::mod_inherited));

template<class T>
using Members = boost::describe::describe_members<T, MemberKinds<T>>;

template<class T>
constexpr std::span<const Key> KeysOf()
{
    if constexpr (requires { T::JsonKeys; })
        return T::JsonKeys;
    else
        return {};
}

template<class Member>
inline constexpr std::string_view NameOf = Member::name;

template<class T, template<class...> class List, class... Member>
void ReadRecord(const Reader& reader, T& record, List<Member...>)
{
    const std::array<Reader::Field, sizeof...(Member)> fields{
        Reader::Field{NameOf<Member>, &(record.*Member::pointer),
                      &ReadErased<std::remove_reference_t<decltype(record.*Member::pointer)>>}...};
    reader.Fields(fields, KeysOf<T>());
    if constexpr (requires { record.AfterRead(reader); })
        record.AfterRead(reader);
}

template<class T, template<class...> class List, class... Member>
void WriteRecord(Writer writer, [[maybe_unused]] const T& record, List<Member...>)
{
    const std::array<Writer::Field, sizeof...(Member)> fields{
        Writer::Field{NameOf<Member>, &(record.*Member::pointer),
                      &WriteErased<std::remove_cvref_t<decltype(record.*Member::pointer)>>}...};
    writer.Fields(fields, KeysOf<T>());
}

template<class T>
void ReadList(const Reader& reader, T& list)
{
    using Element = typename T::value_type;
    list.clear();
    if constexpr (Is<Element, std::pair>) {
        for (std::size_t i = 0, count = reader.MemberCount(); i < count; ++i) {
            const Reader member = reader.MemberAt(i);
            ReadInto(member, list.emplace_back(member.MemberKey(), typename Element::second_type()).second);
        }
    } else {
        const std::size_t count = reader.ElementCount();
        list.reserve(static_cast<typename T::size_type>(count));
        for (std::size_t i = 0; i < count; ++i) {
            const Reader element = reader.Element(i);
            if (!(IsRecord<Element> || Is<Element, std::shared_ptr>) || !element.IsNull())
                ReadInto(element, list.emplace_back());
        }
    }
}

template<class T>
void WriteList(Writer writer, const T& list)
{
    if constexpr (Is<typename T::value_type, std::pair>) {
        writer.StartObject();
        for (const auto& [key, value] : list)
            WriteTo(writer.CamelCaseMember(key), value);
    } else {
        writer.StartList();
        for (const auto& element : list)
            WriteTo(writer.Element(), element);
    }
}

} // namespace Detail

template<class T>
void ReadInto(const Reader& reader, T& target)
{
    if constexpr (std::is_same_v<T, QString>)
        target = reader.String();
    else if constexpr (std::is_same_v<T, bool>)
        target = reader.Bool();
    else if constexpr (std::is_floating_point_v<T>)
        target = static_cast<T>(reader.Real(std::numeric_limits<T>::max()));
    else if constexpr (std::is_signed_v<T>)
        target = static_cast<T>(reader.Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else if constexpr (std::is_unsigned_v<T>)
        target = static_cast<T>(reader.Unsigned(std::numeric_limits<T>::max()));
    else if constexpr (std::is_same_v<T, Value>)
        target = reader.Copy();
    else if constexpr (requires { ReadJson(reader, target); })
        ReadJson(reader, target);
    else if constexpr (std::is_enum_v<T>)
        target = static_cast<T>(reader.Enum(Enumerators<T>));
    else if (reader.IsNull())
        target = T();
    else if constexpr (Detail::Is<T, std::optional>)
        ReadInto(reader, target.emplace(typename T::value_type()));
    else if constexpr (Detail::Is<T, std::shared_ptr>)
        ReadInto(reader, *(target = std::make_shared<typename T::element_type>()));
    else if constexpr (Detail::IsList<T>)
        Detail::ReadList(reader, target);
    else
        Detail::ReadRecord(reader, target, Detail::Members<T>());
}

template<class T>
void WriteTo(Writer writer, const T& source)
{
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>)
        writer.Copy({});
    else if constexpr (std::is_same_v<T, QString> || std::is_array_v<T> || std::is_same_v<T, const char*>)
        writer.String(source);
    else if constexpr (std::is_same_v<T, bool>)
        writer.Bool(source);
    else if constexpr (std::is_floating_point_v<T>)
        writer.Real(source);
    else if constexpr (std::is_signed_v<T>)
        writer.Signed(source);
    else if constexpr (std::is_unsigned_v<T>)
        writer.Unsigned(source);
    else if constexpr (std::is_same_v<T, Value>)
        writer.Copy(source);
    else if constexpr (requires { WriteJson(writer, source); })
        WriteJson(writer, source);
    else if constexpr (std::is_enum_v<T>)
        writer.Enum(static_cast<int>(source), Enumerators<T>);
    else if constexpr (Detail::Is<T, std::optional> || Detail::Is<T, std::shared_ptr>)
        source ? WriteTo(writer, *source) : writer.Copy({});
    else if constexpr (Detail::IsList<T>)
        Detail::WriteList(writer, source);
    else
        Detail::WriteRecord(writer, source, Detail::Members<T>());
}

/// @throws ReadError, also for null in place of a whole record
template<class T>
T Read(const Reader& reader)
{
    if constexpr (Detail::IsRecord<T>)
        reader.ExpectObject();
    T result{};
    ReadInto(reader, result);
    return result;
}

/// @param rootPath what the paths of errors start with, for a value that is part of a larger document
template<class T>
T Read(const Value& value, std::string_view rootPath = {})
{
    return Read<T>(Reader(value.Tree(), rootPath));
}

/// @throws ParseError, ReadError
template<class T>
T Read(QByteArrayView utf8)
{
    return Read<T>(Value::Parse(utf8));
}

template<class T>
Value ToValue(const T& source)
{
    return Writer::Build(&source, &Detail::WriteErased<T>);
}

template<class T>
QByteArray Write(const T& source, Layout layout = Layout::Indented)
{
    return ToValue(source).Serialize(layout);
}

/// A key and anything that can be written. It refers to both, so it serves only as an argument of Object().
struct Entry {
    template<class T>
    Entry(std::string_view key, const T& source)
        : field{key, &source, &Detail::WriteErased<T>}
    {
    }

    Writer::Field field;
};

/// An object with the keys as given: `Object({{"filter", params.Filter}, {"softDelete", true}})`.
Value Object(std::initializer_list<Entry> entries = {});

} // namespace Engine::Json
