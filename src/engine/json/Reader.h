#pragma once

#include "engine/json/Describe.h"
#include "engine/json/Value.h"

#include <span>

namespace Engine::Json {

/// One value of a document and the way to it. Whatever does not fit throws a ReadError with that path.
///
/// The work is done here, out of line, so that a record's template code is only a table of its members.
class Reader {
public:
    using ReadFunction = void (*)(const Reader&, void* target);

    struct Field {
        std::string_view name;
        void* target;
        ReadFunction read;
    };

    explicit Reader(const boost::json::value& root, std::string_view rootPath = {});

    bool IsNull() const;
    bool IsString() const;
    void ExpectObject() const;

    bool Bool() const;
    qint64 Signed(qint64 min, qint64 max) const;
    quint64 Unsigned(quint64 max) const;
    double Real(double max) const;
    /// Null gives an empty text, and a number its digits.
    QString String() const;
    /// By name in any letter case, or by number.
    int Enum(std::span<const Enumerator> enumerators) const;
    /// The same, but empty for a name or number that is none of them.
    std::optional<int> FindEnum(std::span<const Enumerator> enumerators) const;
    Value Copy() const;

    std::size_t ElementCount() const;
    Reader Element(std::size_t index) const;

    std::size_t MemberCount() const;
    Reader MemberAt(std::size_t index) const;
    /// Finds a key in any letter case. The result refers to this reader.
    std::optional<Reader> Member(std::string_view name) const;
    QString MemberKey() const;
    /// The place of this member or element in its parent.
    std::size_t Index() const { return index; }

    void Fields(std::span<const Field> fields, std::span<const Key> keys) const;

    QString Path() const;
    [[noreturn]] void Fail(const QString& message) const;

private:
    Reader(const Reader& parent, const boost::json::value& value, std::string_view key, std::size_t index);

    [[noreturn]] void FailExpecting(const char* expected) const;

    const boost::json::value* value;
    const Reader* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    int depth = 0;
};

} // namespace Engine::Json
