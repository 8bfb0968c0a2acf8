#include "journeys/support/Secrets.h"

#include "support/sandbox/Sandbox.h"

#include <QDirIterator>
#include <QMap>

namespace Testing {
namespace {

/// Each secret, with what it is.
QMap<QString, QString> SecretsOf(const Sandbox& sandbox)
{
    QMap<QString, QString> secrets{{sandbox.Password(), "the password"}};
    for (const auto& request : sandbox.Requests()) {
        secrets.insert(request.Header("authorization").section(' ', 1), "an access token");
        for (const auto& field : request.form) {
            if (field.name == "refresh_token" || field.name == "code" || field.name == "code_verifier")
                secrets.insert(field.value, "a " + field.name);
        }
    }
    secrets.removeIf([](const auto& secret) { return secret.key().size() < 8; }); // what journeys make up
    return secrets;
}

} // namespace

QStringList ExposedSecrets(const Sandbox& sandbox, const QStringList& log, const QString& folder)
{
    const auto secrets = SecretsOf(sandbox);
    QStringList exposed;
    const auto search = [&](const QByteArray& content, const QString& place) {
        for (auto secret = secrets.begin(); secret != secrets.end(); ++secret) {
            if (content.contains(secret.key().toUtf8()))
                exposed << secret.value() + " stands in " + place;
        }
    };

    search(log.join('\n').toUtf8(), "the log");
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        if (QFile file(files.next()); file.open(QFile::ReadOnly))
            search(file.readAll(), file.fileName());
    }
    return exposed;
}

} // namespace Testing
