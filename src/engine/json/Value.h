#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace boost::json {
class value;
}

namespace Engine::Json {

/// Deeper documents are refused, so that no recursion over one can exhaust the stack.
inline constexpr int MaxDepth = 128;

enum class Layout { Indented, Compact };

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, QString path = {});

    QString message;
    QString path; ///< Where reading stopped, such as "tasks.items[3].id"; empty at the root.
};

/// The text is not JSON.
class ParseError : public Error {
public:
    using Error::Error;
};

/// The JSON does not fit the record.
class ReadError : public Error {
public:
    using Error::Error;
};

/// Any JSON value. Immutable, cheap to copy, and safe to hand to another thread.
class Value {
public:
    Value() = default; ///< null
    explicit Value(boost::json::value&& value);

    /// @throws ParseError
    static Value Parse(QByteArrayView utf8);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;

    /// The member with exactly this key; null if there is none.
    Value operator[](std::string_view key) const;

    std::optional<double> Number() const;
    /// A string's content, nothing for null, and the JSON text of anything else.
    QString ToString() const;
    QByteArray Serialize(Layout layout = Layout::Indented) const;

    const boost::json::value& Tree() const;

private:
    std::shared_ptr<const boost::json::value> tree;
};

/// Numbers come out in their shortest form, and never as "1E0".
QByteArray Serialize(const boost::json::value& tree, Layout layout = Layout::Indented);

} // namespace Engine::Json
