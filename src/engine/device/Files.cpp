#include "engine/device/Files.h"

#include "engine/runtime/Log.h"

#include <QFile>
#include <QSaveFile>

namespace Engine {

bool WritePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(content) == content.size() && file.commit())
        return true;
    Log::Error("Could not write {0}: {1}", path, file.errorString());
    return false;
}

} // namespace Engine
