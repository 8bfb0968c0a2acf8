#pragma once

#include "engine/json/Describe.h"
#include "engine/json/Value.h"

#include <span>

namespace Engine::Json {

/// The place of one value in a document that is being built; null until something is put there.
class Writer {
public:
    using WriteFunction = void (*)(Writer, const void* source);

    struct Field {
        std::string_view name;
        const void* source;
        WriteFunction write;
    };

    static Value Build(const void* source, WriteFunction write);

    void Bool(bool flag) const;
    void Signed(qint64 number) const;
    void Unsigned(quint64 number) const;
    void Real(double number) const;
    void Real(float number) const;
    void String(const QString& text) const;
    void Enum(int number, std::span<const Enumerator> enumerators) const;
    void Copy(const Value& source) const;

    void StartList() const;
    /// Appends an element. Like a member's, its writer is valid until the next one is added.
    Writer Element() const;

    void StartObject() const;
    Writer Member(std::string_view key) const;
    Writer CamelCaseMember(const QString& name) const;

    void Fields(std::span<const Field> fields, std::span<const Key> keys) const;

private:
    explicit Writer(boost::json::value& value);

    boost::json::value* value;
};

} // namespace Engine::Json
