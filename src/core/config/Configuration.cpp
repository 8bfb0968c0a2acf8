/*
 * Reads the configuration file into three globals that the accessors hand out. `Load` parses and
 * checks into locals and assigns the globals last, so an exception on the way leaves them as they
 * were. Until the first successful `Load`, the accessors give default values.
 */
#include "core/config/Configuration.h"

#include "engine/json/Json.h"
#include "engine/net/Tls.h"
#include "engine/net/Url.h"

#include <QDir>
#include <QFileInfo>

namespace Tillora::Configuration {
namespace {

namespace Json = Engine::Json;

Json::Value document;
Config backend;
IdentitySettings identity;

// Goes down one key per dot: "demo.modelUrl" reads `demo`, then `modelUrl` in it.
Json::Value Find(Json::Value value, const QString& path)
{
    for (const QString& key : path.split('.'))
        value = value[key.toStdString()];
    return value;
}

QString RequireText(const Json::Value& root, const QString& key)
{
    const auto value = Find(root, key);
    if (!value.IsString() || value.ToString().isEmpty())
        throw Json::Error(value.IsNull() ? "is missing" : "must be a text that is not empty", key);
    return value.ToString();
}

void RequireAddress(const Json::Value& root, const QString& key)
{
    if (!Engine::IsWebUrl(RequireText(root, key)))
        throw Json::Error("must be an http or https address", key);
}

} // namespace

void Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Json::Error(file.errorString());
    const auto root = Json::Value::Parse(file.readAll());

    // Asked for explicitly, because `Config` defaults to Production and a forgotten key would
    // otherwise go unnoticed.
    RequireText(root, "backend.applicationState");
    const auto config = Json::Read<Config>(root["backend"], "backend");
    const bool production = config.ApplicationState == Config::ApplicationStates::Production;
    // Just the address of the chosen state has to be valid; the other may be missing.
    RequireAddress(root, production ? "backend.productionURL" : "backend.developmentURL");
    RequireAddress(root, "identity.baseUrl");
    for (const char* key : {"identity.realm", "identity.clientId", "identity.redirectUri"})
        RequireText(root, key);
    const auto signIn = Json::Read<IdentitySettings>(root["identity"], "identity");

    const QString caFile = Find(root, "network.extraCaFile").ToString();
    // A relative name counts from the configuration file's folder: "ca.pem" beside
    // /etc/app/config.json is /etc/app/ca.pem. An empty one is passed on as it is, since joining
    // it would name the folder. This comes after the other checks, so a file that fails them does
    // not change which certificates are accepted.
    if (!Engine::Tls::SetExtraCaFile(caFile.isEmpty() ? caFile : QFileInfo(path).dir().filePath(caFile)))
        throw Json::Error("names no file with a certificate", "network.extraCaFile");

    document = root;
    backend = config;
    identity = signIn;
}

const Config& Backend()
{
    return backend;
}

const IdentitySettings& Identity()
{
    return identity;
}

Engine::Json::Value At(const QString& path)
{
    return Find(document, path);
}

// An error without a key, such as a file that cannot be opened, gives "path: message"; otherwise
// the key stands quoted between them.
QString Explain(const QString& path, const Engine::Json::Error& error)
{
    return error.path.isEmpty() ? QString("%1: %2").arg(path, error.message)
                                : QString("%1: \"%2\": %3").arg(path, error.path, error.message);
}

} // namespace Tillora::Configuration
