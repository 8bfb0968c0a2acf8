#pragma once

#include "features/ar/inspection/markers/InspectionMarkerData.h"

#include "engine/runtime/Vocabulary.h"

namespace Tillora {

/// Marker records in a file on the device, by picture. It reads the file when it is made; only its own writes
/// change the file.
class InspectionMarkerStorage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto STORAGE_FILENAME = "inspection_markers.json";

    InspectionMarkerStorage();

    void LoadDatabase();
    /// False for a record without a picture.
    bool SaveMarker(const InspectionMarkerData& record);
    void SaveDatabase() const;
    /// The collection's own list, or a new empty one.
    std::vector<InspectionMarkerData>& GetMarkersForAnchor(const QString& anchorImageId);
    std::vector<InspectionMarkerData> GetAllMarkers() const;
    bool DeleteMarker(const QString& markerId);
    /// The emptied collection stays.
    int DeleteMarkersForAnchor(const QString& anchorImageId);
    void ClearAllMarkers();
    int GetMarkerCount() const;

    const QString& StoragePath() const { return _storagePath; }

    Event<InspectionMarkerData> OnMarkerSaved;
    Event<QString> OnMarkerDeleted;
    Event<InspectionMarkerDatabase> OnDatabaseLoaded;

private:
    const QString _storagePath;
    InspectionMarkerDatabase _database;
    std::vector<InspectionMarkerData> unknownAnchor;
};

} // namespace Tillora
