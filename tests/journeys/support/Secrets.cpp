#include "journeys/support/Secrets.h"

#include "support/sandbox/Sandbox.h"

#include <QDirIterator>
#include <QMap>

namespace Testing {
namespace {

/// What each kind of secret is called in a finding, by its name in the sandbox's list and in forms.
const QMap<QString, QString>& KindNames()
{
    static const QMap<QString, QString> names{{"access_token", "an access token"},
                                              {"refresh_token", "a refresh token"},
                                              {"id_token", "an ID token"},
                                              {"code", "an authorization code"},
                                              {"code_verifier", "a code verifier"}};
    return names;
}

/// Each secret, with what it is: all that the sandbox has issued, and what it has been sent since its log was last
/// cleared, which also holds the app's own code verifiers.
QMap<QString, QString> SecretsOf(const Sandbox& sandbox)
{
    QMap<QString, QString> secrets{{sandbox.Password(), "the password"}};
    for (const auto& [kind, value] : sandbox.Issued())
        secrets.insert(value, KindNames().value(kind, "a secret"));
    for (const auto& request : sandbox.Requests()) {
        secrets.insert(request.Header("authorization").section(' ', 1), KindNames().value("access_token"));
        for (const auto& field : request.form) {
            if (KindNames().contains(field.name))
                secrets.insert(field.value, KindNames().value(field.name));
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
