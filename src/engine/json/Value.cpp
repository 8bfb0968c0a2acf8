/*
 * Holds JSON trees behind shared pointers and converts them from and to text. Parse builds a tree
 * in one arena, with a limit on its depth; copies of a Value and members taken from it share that
 * tree. Printer walks a tree recursively and collects the text. Trees are const once wrapped, so
 * sharing needs no copying.
 */
#include "engine/json/Value.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <charconv>
#include <cmath>

namespace Engine::Json {

namespace {

class Printer {
public:
    explicit Printer(Layout layout)
        : indented(layout == Layout::Indented)
    {
    }

    void Print(const boost::json::value& value, int depth)
    {
        if (const auto* object = value.if_object()) {
            PrintAll('{', *object, '}', depth, [&](const auto& member) {
                text += boost::json::serialize(member.key());
                text += indented ? ": " : ":";
                Print(member.value(), depth + 1);
            });
        } else if (const auto* array = value.if_array()) {
            PrintAll('[', *array, ']', depth, [&](const auto& element) { Print(element, depth + 1); });
        } else if (const double* number = value.if_double()) {
            PrintNumber(*number);
        } else {
            // Integers, strings, flags and null look the same in both layouts, so the library
            // writes and escapes them.
            text += boost::json::serialize(value);
        }
    }

    std::string text;

private:
    void PrintAll(char open, const auto& items, char close, int depth, const auto& printItem)
    {
        text += open;
        for (const auto& item : items) {
            // The first item is recognized by its address, so items must yield references to
            // stored elements, not temporaries.
            if (&item != &*items.begin())
                text += ',';
            BreakLine(depth + 1);
            printItem(item);
        }
        // An empty list or object stays on one line, as "[]" or "{}".
        if (!items.empty())
            BreakLine(depth);
        text += close;
    }

    void PrintNumber(double number)
    {
        if (!std::isfinite(number)) { // JSON has no word for these
            text += "null";
            return;
        }
        // A time in seconds should not turn into "1.7e+09" merely because that is shorter.
        const bool plain = std::abs(number) >= 1 && std::abs(number) < 1e15;
        // The bounds on plain keep this large enough: in fixed notation 1e300 would need 301
        // characters. A whole double such as 5.0 comes out as "5".
        char digits[40];
        const auto result = plain ? std::to_chars(digits, std::end(digits), number, std::chars_format::fixed)
                                  : std::to_chars(digits, std::end(digits), number);
        text.append(digits, result.ptr);
    }

    void BreakLine(int depth)
    {
        if (indented)
            text.append(1, '\n').append(std::size_t(depth) * 2, ' ');
    }

    bool indented;
};

} // namespace

// The base is initialized first and still needs the path, which is moved only afterwards. what()
// includes the path, while message stays without it.
Error::Error(const QString& message, QString path)
    : std::runtime_error((path.isEmpty() ? message : message + " Path '" + path + "'.").toStdString())
    , message(message)
    , path(std::move(path))
{
}

Value::Value(boost::json::value&& value)
    : tree(std::make_shared<const boost::json::value>(std::move(value)))
{
}

Value Value::Parse(QByteArrayView utf8)
{
    if (const QByteArrayView byteOrderMark = "\xEF\xBB\xBF"; utf8.startsWith(byteOrderMark))
        utf8 = utf8.sliced(byteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::error_code error;
    const auto size = std::size_t(utf8.size());
    // The tree holds a counted reference to the arena, whose memory is released as a whole when
    // the last Value sharing it is gone.
    auto arena = boost::json::make_shared_resource<boost::json::monotonic_resource>(size);
    // An empty view may hold a null pointer, so a literal stands in for it; empty text then ends
    // in a ParseError.
    auto parsed = boost::json::parse({size ? utf8.data() : "", size}, error, std::move(arena), options);
    if (error)
        throw ParseError(QString::fromStdString(error.message()));
    return Value(std::move(parsed));
}

bool Value::IsNull() const
{
    return Tree().is_null();
}

bool Value::IsObject() const
{
    return Tree().is_object();
}

bool Value::IsArray() const
{
    return Tree().is_array();
}

bool Value::IsString() const
{
    return Tree().is_string();
}

Value Value::operator[](std::string_view key) const
{
    Value member;
    if (const auto* object = Tree().if_object()) {
        // Points at the member but shares ownership of the whole tree, so even a small member
        // keeps the entire document in memory.
        if (const auto* found = object->if_contains(key))
            member.tree = {tree, found};
    }
    return member;
}

std::optional<double> Value::Number() const
{
    return Tree().is_number() ? std::optional(Tree().to_number<double>()) : std::nullopt;
}

QString Value::ToString() const
{
    if (const auto* text = Tree().if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    return IsNull() ? QString() : QString::fromUtf8(Serialize(Layout::Compact));
}

QByteArray Value::Serialize(Layout layout) const
{
    return Json::Serialize(Tree(), layout);
}

const boost::json::value& Value::Tree() const
{
    // Static, so that the reference returned for an empty Value stays valid. Any other reference
    // lasts only as long as a Value that shares the tree.
    static const boost::json::value null;
    return tree ? *tree : null;
}

QByteArray Serialize(const boost::json::value& tree, Layout layout)
{
    Printer printer(layout);
    printer.Print(tree, 0);
    return QByteArray::fromStdString(printer.text);
}

} // namespace Engine::Json
