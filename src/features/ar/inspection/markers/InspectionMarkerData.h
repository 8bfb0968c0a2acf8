#pragma once

#include "engine/json/Describe.h"

#include <QQuaternion>
#include <QVector3D>

#include <vector>

namespace Tillora {

struct SerializableVector3 {
    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z)
        : x(x)
        , y(y)
        , z(z)
    {
    }
    explicit SerializableVector3(const QVector3D& vector)
        : SerializableVector3(vector.x(), vector.y(), vector.z())
    {
    }
    QVector3D ToVector3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(SerializableVector3, (), (x, y, z))

struct SerializableQuaternion {
    SerializableQuaternion() = default;
    explicit SerializableQuaternion(const QQuaternion& rotation)
        : x(rotation.x())
        , y(rotation.y())
        , z(rotation.z())
        , w(rotation.scalar())
    {
    }
    QQuaternion ToQuaternion() const { return {w, x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};
BOOST_DESCRIBE_STRUCT(SerializableQuaternion, (), (x, y, z, w))

/// A marker's place in a section, relative to the section's root. It is shared by everyone who handles the marker.
struct InspectionMarkerData {
    /// A new identifier, made now.
    InspectionMarkerData();
    InspectionMarkerData(QString anchorImageId, QString sectionName, const QVector3D& localPosition,
                         const QQuaternion& localRotation);

    /// A new random one at first; the backend's scene object's id once the marker is stored.
    QString markerId;
    QString anchorImageId;
    QString sectionName;
    SerializableVector3 localPosition;
    SerializableQuaternion localRotation;
    /// Carried along, never applied.
    SerializableVector3 localScale{1, 1, 1};
    /// Local time, as "yyyy-MM-dd HH:mm:ss".
    QString createdAt;
    std::optional<QString> note;
    /// In decimal digits; none until the marker has a task.
    std::optional<QString> linkedTaskId;
};
BOOST_DESCRIBE_STRUCT(InspectionMarkerData, (),
                      (markerId, anchorImageId, sectionName, localPosition, localRotation, localScale, createdAt, note,
                       linkedTaskId))

using InspectionMarkerDataPtr = std::shared_ptr<InspectionMarkerData>;

struct InspectionMarkerCollection {
    QString anchorImageId;
    std::vector<InspectionMarkerData> markers;
};
BOOST_DESCRIBE_STRUCT(InspectionMarkerCollection, (), (anchorImageId, markers))

struct InspectionMarkerDatabase {
    /// The first collection of that picture, appended when there is none.
    InspectionMarkerCollection& GetOrCreateCollection(const QString& anchorImageId);

    std::vector<InspectionMarkerCollection> collections;
};
BOOST_DESCRIBE_STRUCT(InspectionMarkerDatabase, (), (collections))

} // namespace Tillora
