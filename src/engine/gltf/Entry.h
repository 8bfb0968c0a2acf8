#pragma once

#include "engine/gltf/Model.h"
#include "engine/runtime/Log.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Engine::Gltf {

template<class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> pattern, const Args&... args)
{
    throw Error(Format(pattern, args...).toStdString());
}

/// An object of the file's JSON. Whatever is absent reads as empty; a number that is there must be a sound one.
class Entry {
public:
    explicit Entry(const QJsonValue& value)
        : object(value.toObject())
    {
    }

    bool Has(const char* key) const { return object.contains(QLatin1String(key)); }
    Entry Child(const char* key) const { return Entry(Value(key)); }
    Entry Extension(const char* name) const { return Child("extensions").Child(name); }
    bool Uses(const char* extension) const { return Child("extensions").Has(extension); }
    QJsonArray List(const char* key) const { return Value(key).toArray(); }
    QString Text(const char* key) const { return Value(key).toString(); }
    bool Flag(const char* key) const { return Value(key).toBool(); }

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

private:
    QJsonValue Value(const char* key) const { return object.value(QLatin1String(key)); }
    void ReadNumbers(const char* key, std::span<float> values) const;

    QJsonObject object;
};

} // namespace Engine::Gltf
