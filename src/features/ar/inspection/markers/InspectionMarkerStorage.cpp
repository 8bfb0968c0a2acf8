/*
 * Keeps marker records in memory, grouped by anchor image, and mirrors them to one JSON file. The
 * constructor loads that file; afterwards lookups run on memory alone, while each save, delete or
 * clear changes memory first and then rewrites the whole file. A failed write is logged and not
 * reported to the caller, so memory is the state that the other methods go by.
 */
#include "features/ar/inspection/markers/InspectionMarkerStorage.h"

#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"
#include "engine/json/Json.h"

#include <QFile>

namespace Tillora {

InspectionMarkerStorage::InspectionMarkerStorage()
    : _storagePath(Engine::DataPaths::Persistent() + "/" + STORAGE_FILENAME)
{
    // No listener can be attached yet, so the loaded event of this first call reaches nobody;
    // later users read the markers through the getters.
    LoadDatabase();
}

void InspectionMarkerStorage::LoadDatabase()
{
    QFile file(_storagePath);
    if (!file.exists()) {
        Log::Info("[InspectionMarkerStorage] No existing database, creating new one");
        _database = {};
    } else {
        // A file that cannot be opened is turned into an exception, so that it shares one handler
        // with whatever the JSON reader throws. Either way the database starts empty, and the file
        // stays as it is until the next save.
        try {
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error(file.errorString().toStdString());
            _database = Engine::Json::Read<InspectionMarkerDatabase>(file.readAll());
            Log::Info("[InspectionMarkerStorage] Loaded database with {0} markers", GetMarkerCount());
        } catch (const std::exception& error) {
            Log::Error("[InspectionMarkerStorage] Failed to load database: {}", error.what());
            _database = {};
        }
    }
    OnDatabaseLoaded.Raise(_database);
}

bool InspectionMarkerStorage::SaveMarker(const InspectionMarkerData& record)
{
    if (record.anchorImageId.isEmpty()) {
        Log::Error("[InspectionMarkerStorage] Cannot save marker: Invalid marker data");
        return false;
    }
    // Records are matched by id within this picture's collection: saving the same id twice leaves
    // one record, at its old position and with the new contents.
    auto& markers = _database.GetOrCreateCollection(record.anchorImageId).markers;
    if (const auto same = std::ranges::find(markers, record.markerId, &InspectionMarkerData::markerId);
        same != markers.end()) {
        *same = record;
        Log::Info("[InspectionMarkerStorage] Updated existing marker: {}", record.markerId);
    } else {
        markers.push_back(record);
        Log::Info("[InspectionMarkerStorage] Added new marker: {}", record.markerId);
    }
    SaveDatabase();
    OnMarkerSaved.Raise(record);
    return true;
}

void InspectionMarkerStorage::SaveDatabase() const
{
    if (Engine::WritePrivateFile(_storagePath, Engine::Json::Write(_database)))
        Log::Info("[InspectionMarkerStorage] Saved database to: {}", _storagePath);
    else
        Log::Error("[InspectionMarkerStorage] Failed to save database: could not write {}", _storagePath);
}

// Changes made through the reference alter the database but reach the file at the next
// SaveDatabase. Don't keep it across LoadDatabase or ClearAllMarkers, which replace the whole
// database.
std::vector<InspectionMarkerData>& InspectionMarkerStorage::GetMarkersForAnchor(const QString& anchorImageId)
{
    for (auto& collection : _database.collections) {
        if (collection.anchorImageId == anchorImageId)
            return collection.markers;
    }
    // The fallback list is shared by all unknown pictures, so whatever an earlier caller put into
    // it is dropped first.
    unknownAnchor.clear();
    return unknownAnchor;
}

std::vector<InspectionMarkerData> InspectionMarkerStorage::GetAllMarkers() const
{
    std::vector<InspectionMarkerData> all;
    for (const auto& collection : _database.collections)
        all.insert(all.end(), collection.markers.begin(), collection.markers.end());
    return all;
}

int InspectionMarkerStorage::GetMarkerCount() const
{
    int count = 0;
    for (const auto& collection : _database.collections)
        count += int(collection.markers.size());
    return count;
}

bool InspectionMarkerStorage::DeleteMarker(const QString& markerId)
{
    for (auto& collection : _database.collections) {
        auto& markers = collection.markers;
        if (const auto found = std::ranges::find(markers, markerId, &InspectionMarkerData::markerId);
            found != markers.end()) {
            // Erasing invalidates iterators into this list, which is harmless because the method
            // returns without continuing the search.
            markers.erase(found);
            SaveDatabase();
            OnMarkerDeleted.Raise(markerId);
            Log::Info("[InspectionMarkerStorage] Deleted marker: {}", markerId);
            return true;
        }
    }
    Log::Warning("[InspectionMarkerStorage] Marker not found for deletion: {}", markerId);
    return false;
}

int InspectionMarkerStorage::DeleteMarkersForAnchor(const QString& anchorImageId)
{
    const auto collection =
        std::ranges::find(_database.collections, anchorImageId, &InspectionMarkerCollection::anchorImageId);
    if (collection == _database.collections.end())
        return 0;
    // The exchange empties the list and hands over the old one, whose size is the result.
    // OnMarkerDeleted is not raised for these records.
    const int removed = int(std::exchange(collection->markers, {}).size());
    SaveDatabase();
    Log::Info("[InspectionMarkerStorage] Deleted {0} markers for anchor: {1}", removed, anchorImageId);
    return removed;
}

void InspectionMarkerStorage::ClearAllMarkers()
{
    _database = {};
    SaveDatabase();
    Log::Info("[InspectionMarkerStorage] Cleared all markers");
}

} // namespace Tillora
