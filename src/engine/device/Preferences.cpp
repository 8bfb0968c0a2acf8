#include "engine/device/Preferences.h"

#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Engine::Preferences {
namespace {

std::optional<QJsonObject> loaded;

QJsonObject ReadFile()
{
    QFile file(FilePath());
    if (!file.exists())
        return {};
    const auto document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isObject())
        Log::Error("The preferences in {0} cannot be read, and are treated as empty", file.fileName());
    return document.object();
}

QJsonObject& Values()
{
    if (!loaded)
        loaded = ReadFile();
    return *loaded;
}

} // namespace

bool HasKey(const QString& key)
{
    return Values().contains(key);
}

QString GetString(const QString& key, const QString& defaultValue)
{
    return Values().value(key).toString(defaultValue);
}

void SetString(const QString& key, const QString& value)
{
    Values().insert(key, value);
}

void DeleteKey(const QString& key)
{
    Values().remove(key);
}

bool Save()
{
    return WritePrivateFile(FilePath(), QJsonDocument(Values()).toJson());
}

void Reload()
{
    loaded.reset();
}

QString FilePath()
{
    return DataPaths::Persistent() + "/preferences.json";
}

} // namespace Engine::Preferences
