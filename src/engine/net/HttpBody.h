#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A body that is all in memory.
struct HttpBytes {
    static HttpBytes Json(QByteArray text);
    /// An HTML form, with its fields in the order given.
    static HttpBytes Form(const std::vector<std::pair<QString, QString>>& fields);

    QByteArray data;
    QString contentType;
};

/// A multipart/form-data body (RFC 7578), with its parts in the order in which they were added.
class MultipartForm {
public:
    struct Part {
        /// With quotes, backslashes and line breaks in the names percent-encoded, so that no name can leave its place.
        QByteArray Disposition() const;

        QString name;
        std::optional<QString> fileName;
        QString contentType;
        QByteArray data;
        std::optional<QString> path;
    };

    void AddText(const QString& name, const QString& value, const QString& contentType = {});
    /// The file is read from `path` while it is sent.
    void AddFile(const QString& name, const QString& fileName, const QString& contentType, const QString& path);

    const std::vector<Part>& Parts() const { return parts; }

private:
    std::vector<Part> parts;
};

using HttpBody = std::variant<std::monostate, HttpBytes, MultipartForm>;

} // namespace Engine
