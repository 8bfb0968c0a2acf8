#pragma once

// All that a record's header needs. Reading and writing are in Json.h.
//
//     struct LabelData {
//         quint64 Id = 0;
//         QString Name;
//     };
//     BOOST_DESCRIBE_STRUCT(LabelData, (), (Id, Name))
//
// A record may also have
//  - `static constexpr Json::Key JsonKeys[]`: keys that differ from the members' names;
//  - `void AfterRead(const Json::Reader& source)`: runs once its members are filled.
// Any type can bring its own converter, as free functions in its namespace:
//     void ReadJson(const Json::Reader&, T&);    void WriteJson(Json::Writer, const T&);

#include <QString>
#include <QStringList>

#ifndef Q_MOC_RUN
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#endif

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace Json {

class Reader;
class Writer;

/// A member's own JSON key. Of several for one member all are read, and the first is written.
struct Key {
    std::string_view member;
    std::string_view key;
};

/// A JSON object with free keys, in the order in which they were read.
template<class T>
using Dictionary = std::vector<std::pair<QString, T>>;

struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace Detail {

/// Lets an enumerator be named after a keyword: `template_` is "template".
constexpr std::string_view WithoutEscape(std::string_view name)
{
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template<template<class...> class List, class... Described>
constexpr std::array<Enumerator, sizeof...(Described)> ListEnumerators(List<Described...>)
{
    return {Enumerator{WithoutEscape(Described::name), static_cast<int>(Described::value)}...};
}

} // namespace Detail

template<class E>
inline constexpr auto Enumerators = Detail::ListEnumerators(boost::describe::describe_enumerators<E>());

} // namespace Json

/// The name of a described enumerator, as declared; its number if it has none.
template<class E>
QString EnumName(E value)
{
    for (const auto& [name, number] : Json::Enumerators<E>) {
        if (number == static_cast<int>(value))
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return QString::number(static_cast<int>(value));
}

/// Whether the value is one of the described enumerators.
template<class E>
bool IsEnumerator(E value)
{
    for (const auto& enumerator : Json::Enumerators<E>) {
        if (enumerator.value == static_cast<int>(value))
            return true;
    }
    return false;
}

template<class E>
std::optional<E> EnumFromName(QStringView text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    for (const auto& [name, number] : Json::Enumerators<E>) {
        if (text.compare(QLatin1String(name.data(), qsizetype(name.size())), sensitivity) == 0)
            return static_cast<E>(number);
    }
    return std::nullopt;
}

/// For an optional text of a request: an empty text is sent as null.
inline std::optional<QString> NonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace Engine
