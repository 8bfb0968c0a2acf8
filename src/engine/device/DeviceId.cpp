#include "engine/device/DeviceId.h"

#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"

#include <QFile>
#include <QSysInfo>
#include <QUuid>

namespace Engine {
namespace {

QByteArray ReadId(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

QByteArray DeviceId()
{
    const QString ownFile = DataPaths::Persistent() + "/device-id";
    // Our own id comes first, so that a machine id that appears later does not replace it.
    for (const QByteArray& id : {ReadId(ownFile), QSysInfo::machineUniqueId(), ReadId("/etc/machine-id")}) {
        if (!id.isEmpty())
            return id;
    }
    const QByteArray made = QUuid::createUuid().toByteArray(QUuid::Id128);
    std::ignore = WritePrivateFile(ownFile, made);
    return made;
}

} // namespace Engine
