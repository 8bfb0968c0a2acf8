#pragma once

#include "engine/gltf/Model.h"
#include "engine/runtime/Log.h"

#include <boost/json/value.hpp>

namespace Engine::Gltf {

template<class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    throw Error(Format(pattern, args...).toStdString());
}

/// A view of an object in the file's JSON. Whatever is absent reads as empty; a number that is there must be sound.
class Entry {
public:
    Entry() = default;
    explicit Entry(const boost::json::value& value)
        : object(value.if_object())
    {
    }

    bool Has(const char* key) const { return !Value(key).is_null(); }
    Entry Child(const char* key) const { return Entry(Value(key)); }
    Entry Extension(const char* name) const { return Child("extensions").Child(name); }
    bool Uses(const char* extension) const { return Child("extensions").Has(extension); }
    std::span<const boost::json::value> List(const char* key) const;
    QString Text(const char* key) const { return TextOf(Value(key)); }
    /// The text as it is in the file, for comparing; empty when absent.
    std::string_view Word(const char* key) const;
    bool Flag(const char* key) const { return Value(key) == true; }

    /// A count, an offset or an index: less than 2^31, so that the product of two cannot overflow.
    std::optional<std::size_t> Whole(const char* key) const;
    std::size_t Required(const char* key) const;
    std::vector<std::size_t> Wholes(const char* key) const;
    float Number(const char* key, float absent) const;

    template<std::size_t Count>
    std::array<float, Count> Numbers(const char* key, std::array<float, Count> values) const
    {
        ReadNumbers(key, values);
        return values;
    }

    static QString TextOf(const boost::json::value& value);

private:
    const boost::json::value& Value(const char* key) const;
    void ReadNumbers(const char* key, std::span<float> values) const;

    const boost::json::object* object = nullptr;
};

} // namespace Engine::Gltf
