#pragma once

#include "engine/json/Value.h"
#include "records/scene/SceneObjectData.h"

namespace Tillora {

struct DeviceLocation {
    QString Type;
    double Longitude = 0;
    double Latitude = 0;
};
BOOST_DESCRIBE_STRUCT(DeviceLocation, (), (Type, Longitude, Latitude))

struct DeviceMetadata {
    QString UnitCode; ///< A UN/CEFACT common code.
    QString UnitName;
    QString UnitSymbol;
    std::optional<bool> IsDynamic;

    QString GetDisplaySymbol() const;
};
BOOST_DESCRIBE_STRUCT(DeviceMetadata, (), (UnitCode, UnitName, UnitSymbol, IsDynamic))

struct DeviceAttribute {
    QString Name;
    QString Type;
    Engine::Json::Value Value;
    std::optional<DeviceMetadata> Metadata;

    /// A number that changes over time.
    bool IsSensorReading() const;
    QString GetDisplayName() const;
};
BOOST_DESCRIBE_STRUCT(DeviceAttribute, (), (Name, Type, Value, Metadata))

/// A sensor or a sensor station. Times are Unix seconds.
struct DeviceData {
    QString Id;
    QString Type;
    QString Name;
    std::optional<DeviceLocation> Location;
    double DateCreated = 0;
    double LastUpdated = 0;
    QStringList Organizations;
    QStringList Projects;
    std::vector<DeviceAttribute> Attributes;
    SceneObjectList SceneObjects; ///< Not part of the answer: the sensor marker service fills it.

    bool IsActive() const { return !Attributes.empty(); }
    bool HasPosition() const;
    QString DisplayName() const;
    QString MeasurementCategory() const;
    std::optional<DeviceAttribute> PrimarySensorAttribute() const;
    int SensorReadingCount() const;

    /// "soil-moisture_v2" becomes "Soil Moisture".
    static QString FormatType(const QString& raw);
};
BOOST_DESCRIBE_STRUCT(DeviceData, (),
                      (Id, Type, Name, Location, DateCreated, LastUpdated, Organizations, Projects, Attributes,
                       SceneObjects))

using DeviceList = std::vector<std::shared_ptr<DeviceData>>;

} // namespace Tillora
