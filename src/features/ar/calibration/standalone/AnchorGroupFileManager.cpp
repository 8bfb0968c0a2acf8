/*
 * Saves the manager's relative poses as JSON and reads them back. Each pose passes through a plain
 * struct of number lists on its way to and from the file. Loading parses the whole file before the
 * manager is given anything. Results go to the log and, if a screen is assigned, to its status
 * line.
 */
#include "features/ar/calibration/standalone/AnchorGroupFileManager.h"

#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"
#include "engine/json/Json.h"

#include <QDir>

namespace Tillora {

namespace {

struct SerializableTrackedImageRelativeData {
    static constexpr Engine::Json::Key JsonKeys[] = {{"ID", "ID"}};

    static SerializableTrackedImageRelativeData From(const TrackedImageRelativeData& pose)
    {
        const auto& [id, p, r] = pose;
        // The file keeps a rotation as x, y, z, scalar, so no rotation is stored as 0, 0, 0, 1.
        return {id, {p.x(), p.y(), p.z()}, {r.x(), r.y(), r.z(), r.scalar()}};
    }

    TrackedImageRelativeData ToTrackedImageRelativeData() const
    {
        // Checked before indexing, since a file may hold shorter lists. Numbers beyond the third
        // or fourth are ignored.
        if (position.size() < 3 || rotation.size() < 4)
            throw std::runtime_error(fmt::format("'{}' needs a position of 3 numbers and a rotation of 4", ID));
        // QQuaternion takes its scalar first, so the fourth number moves to the front: 0, 0, 0, 1
        // becomes (1, 0, 0, 0).
        return {ID, {position[0], position[1], position[2]}, {rotation[3], rotation[0], rotation[1], rotation[2]}};
    }

    QString ID;
    std::vector<float> position;
    std::vector<float> rotation;
};
// Only members listed here are described, so a new field must be added to this list as well.
BOOST_DESCRIBE_STRUCT(SerializableTrackedImageRelativeData, (), (ID, position, rotation))

struct SerializableList {
    std::vector<SerializableTrackedImageRelativeData> items;
};
BOOST_DESCRIBE_STRUCT(SerializableList, (), (items))

AnchorGroupManager::RelativePoses ReadPoses(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // Gathered locally, so one faulty item throws away the whole list instead of passing on half
    // of it.
    AnchorGroupManager::RelativePoses poses;
    for (const auto& item : Engine::Json::Read<SerializableList>(file.readAll()).items)
        poses.push_back(item.ToTrackedImageRelativeData());
    return poses;
}

} // namespace

AnchorGroupFileManager::AnchorGroupFileManager()
    : filePath(Engine::DataPaths::Persistent() + "/RelativePositions/AnchorRelativePos.json")
{
}

bool AnchorGroupFileManager::SaveFileExists() const
{
    return QFile::exists(filePath);
}

void AnchorGroupFileManager::SaveRelativePositionsToFile() const
{
    if (!HasManager())
        return;
    SerializableList list;
    for (const auto& pose : anchorGroupManager->GetRelativePositions())
        list.items.push_back(SerializableTrackedImageRelativeData::From(pose));

    // Creates the folder before the first save; when it exists already, this changes nothing.
    QFileInfo(filePath).dir().mkpath(".");
    if (Engine::WritePrivateFile(filePath, Engine::Json::Write(list)))
        Report(Log::Level::Info, Format("Saved {0} relative positions to: {1}", list.items.size(), filePath));
    else
        Report(Log::Level::Error, "Could not save the relative positions to: " + filePath);
}

void AnchorGroupFileManager::LoadRelativePositionsFromFile() const
{
    if (!HasManager())
        return;
    // A missing file is only a warning, as nothing may have been saved yet.
    if (!SaveFileExists())
        return Report(Log::Level::Warning, "Relative positions file not found: " + filePath);
    try {
        const auto poses = ReadPoses(filePath);
        // This counts the poses in the file, not those the manager goes on to add.
        Report(Log::Level::Info, Format("Loaded {0} relative positions from: {1}", poses.size(), filePath));
        anchorGroupManager->SetRelativePositions(poses);
    } catch (const std::runtime_error& error) {
        Report(Log::Level::Error, Format("Error loading relative positions: {}", error.what()));
    }
}

bool AnchorGroupFileManager::HasManager() const
{
    // Goes to the log only, unlike the messages sent through Report.
    if (!anchorGroupManager)
        Log::Error("AnchorGroupManager reference is null! Please assign it in the inspector.");
    return anchorGroupManager;
}

void AnchorGroupFileManager::Report(Log::Level level, const QString& message) const
{
    Log::Write(level, message);
    if (anchorGroupUIManager)
        anchorGroupUIManager->SetupStatusText(message);
}

} // namespace Tillora
