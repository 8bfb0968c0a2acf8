#include "engine/gltf/Entry.h"

namespace Engine::Gltf {
namespace {

constexpr double LargestNumber = 1e12;

template<class T>
T Within(const boost::json::value& value, const char* key, T lowest, T highest)
{
    boost::json::error_code error;
    const T number = value.to_number<T>(error);
    if (error || !(number >= lowest && number <= highest))
        Fail("\"{0}\" is missing or out of range", key);
    return number;
}

std::size_t ToWhole(const boost::json::value& value, const char* key)
{
    return Within<qint64>(value, key, 0, std::numeric_limits<qint32>::max());
}

float ToNumber(const boost::json::value& value, const char* key)
{
    return static_cast<float>(Within(value, key, -LargestNumber, LargestNumber));
}

} // namespace

const boost::json::value& Entry::Value(const char* key) const
{
    static const boost::json::value absent;
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value ? *value : absent;
}

std::span<const boost::json::value> Entry::List(const char* key) const
{
    const auto* array = Value(key).if_array();
    return {array ? array->data() : nullptr, array ? array->size() : 0};
}

QString Entry::TextOf(const boost::json::value& value)
{
    const auto* text = value.if_string();
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

std::string_view Entry::Word(const char* key) const
{
    const auto* text = Value(key).if_string();
    return text ? std::string_view(*text) : std::string_view();
}

std::optional<std::size_t> Entry::Whole(const char* key) const
{
    return Has(key) ? std::optional(Required(key)) : std::nullopt;
}

std::size_t Entry::Required(const char* key) const
{
    return ToWhole(Value(key), key);
}

std::vector<std::size_t> Entry::Wholes(const char* key) const
{
    std::vector<std::size_t> values;
    for (const auto& value : List(key))
        values.push_back(ToWhole(value, key));
    return values;
}

float Entry::Number(const char* key, float absent) const
{
    return Has(key) ? ToNumber(Value(key), key) : absent;
}

void Entry::ReadNumbers(const char* key, std::span<float> values) const
{
    if (!Has(key))
        return;
    const auto list = List(key);
    if (list.size() < values.size())
        Fail("\"{0}\" has too few numbers", key);
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = ToNumber(list[index], key);
}

} // namespace Engine::Gltf
