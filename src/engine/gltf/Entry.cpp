#include "engine/gltf/Entry.h"

namespace Engine::Gltf {
namespace {

constexpr double LargestNumber = 1e12;

std::size_t ToWhole(const QJsonValue& value, const char* key)
{
    const qint64 number = value.toInteger(-1);
    if (number < 0 || number > std::numeric_limits<qint32>::max())
        Fail("\"{0}\" is missing or out of range", key);
    return static_cast<std::size_t>(number);
}

float ToNumber(const QJsonValue& value, const char* key)
{
    if (!value.isDouble() || std::abs(value.toDouble()) > LargestNumber)
        Fail("\"{0}\" is missing or out of range", key);
    return static_cast<float>(value.toDouble());
}

} // namespace

std::optional<std::size_t> Entry::Whole(const char* key) const
{
    const QJsonValue value = Value(key);
    return value.isUndefined() ? std::nullopt : std::optional(ToWhole(value, key));
}

std::size_t Entry::Required(const char* key) const
{
    return ToWhole(Value(key), key);
}

std::vector<std::size_t> Entry::Wholes(const char* key) const
{
    std::vector<std::size_t> values;
    for (const QJsonValue value : List(key))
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
    const QJsonArray list = List(key);
    for (qsizetype index = 0; auto& value : values)
        value = ToNumber(list.at(index++), key);
}

} // namespace Engine::Gltf
