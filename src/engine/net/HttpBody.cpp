/*
 * Turns fields, text and file references into request bodies with their content types. Text is
 * encoded as UTF-8 here, while a file part holds just its path.
 */
#include "engine/net/HttpBody.h"

#include <QByteArrayList>
#include <QUrl>

namespace Engine {
namespace {

QByteArray Quoted(const QString& name)
{
    QByteArray quoted = "\"";
    for (const char byte : name.toUtf8()) {
        // Without the cast, where char is signed, the bytes of non-ASCII letters would be negative
        // and count as control characters. They pass unchanged, while a quote becomes %22.
        const bool unsafe = byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
        quoted += unsafe ? QByteArray(1, byte).toPercentEncoding() : QByteArray(1, byte);
    }
    return quoted + '"';
}

} // namespace

HttpBytes HttpBytes::Json(QByteArray text)
{
    return {std::move(text), "application/json; charset=utf-8"};
}

HttpBytes HttpBytes::Form(const std::vector<std::pair<QString, QString>>& fields)
{
    QByteArrayList pairs;
    // Encoded before joining, so that a value such as "a&b" becomes a%26b and does not start
    // another field.
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return {pairs.join('&'), "application/x-www-form-urlencoded"};
}

QByteArray MultipartForm::Part::Disposition() const
{
    QByteArray disposition = "form-data; name=" + Quoted(name);
    // An absent name leaves the parameter out; an empty one is still written, as a pair of quotes.
    if (fileName)
        disposition += "; filename=" + Quoted(*fileName);
    return disposition;
}

void MultipartForm::AddText(const QString& name, const QString& value, const QString& contentType)
{
    parts.push_back({.name = name, .contentType = contentType, .data = value.toUtf8()});
}

void MultipartForm::AddFile(const QString& name, const QString& fileName, const QString& contentType,
                            const QString& path)
{
    parts.push_back({.name = name, .fileName = fileName, .contentType = contentType, .path = path});
}

} // namespace Engine
