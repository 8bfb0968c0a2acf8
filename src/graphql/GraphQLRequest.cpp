/*
 * Builds requests from GraphQL document files and turns them into JSON. The imports of a file are
 * resolved recursively into one text, and the operation's name is then looked up in that text.
 */
#include "graphql/GraphQLRequest.h"

#include "engine/json/Json.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace GraphQLWrapper {
namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("There is no GraphQL document " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

/// The document in `path`, followed once by each file that it reaches through `#import "file"` lines.
QString Assemble(const QString& path, QStringList& included)
{
    static const QRegularExpression import(R"re(^#import "([^"]+)"\n+)re", QRegularExpression::MultilineOption);
    // Listed before its imports are followed, a file also ends a cycle: if a.graphql and b.graphql
    // import each other, the second visit to a.graphql adds nothing.
    if (included.contains(path))
        return {};
    included.append(path);

    const QString text = ReadText(path);
    QString document = QString(text).remove(import);
    // Imports are relative to the importing file: "b.graphql" in "queries/a.graphql" gives
    // "queries/a.graphql/../b.graphql", cleaned to "queries/b.graphql".
    for (const auto& match : import.globalMatch(text))
        document += Assemble(QDir::cleanPath(path + "/../" + match.captured(1)), included);
    return document;
}

} // namespace

GraphQLRequest GraphQLRequest::FromFile(const QString& file, Engine::Json::Value variables)
{
    static const QRegularExpression operation(R"(^(?:query|mutation|subscription) (\w+))",
                                              QRegularExpression::MultilineOption);
    QStringList included;
    const QString document = Assemble(file, included);
    // The file's own text comes before its imports, so its operation is matched first. An
    // operation without a name, or a document without operations, gives an empty name.
    return {document, std::move(variables), operation.match(document).captured(1)};
}

Engine::Json::Value GraphQLRequest::ToJson() const
{
    if (Variables.IsNull())
        return Engine::Json::Object({{"query", Query}, {"operationName", OperationName}});
    return Engine::Json::Object({{"query", Query}, {"operationName", OperationName}, {"variables", Variables}});
}

} // namespace GraphQLWrapper
