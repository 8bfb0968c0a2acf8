/*
 * Builds marker records and finds the collection that belongs to an anchor picture; a record made
 * with a place takes its identifier and time from the default constructor.
 */
#include "features/ar/inspection/markers/InspectionMarkerData.h"

#include "engine/runtime/Clock.h"

#include <QDateTime>
#include <QUuid>

namespace Tillora {

InspectionMarkerData::InspectionMarkerData()
    : markerId(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , createdAt(Engine::Clock::Now().toLocalTime().toString("yyyy-MM-dd HH:mm:ss"))
{
}

InspectionMarkerData::InspectionMarkerData(QString anchorImageId, QString sectionName, const QVector3D& localPosition,
                                           const QQuaternion& localRotation)
    : InspectionMarkerData()
{
    this->anchorImageId = std::move(anchorImageId);
    this->sectionName = std::move(sectionName);
    this->localPosition = SerializableVector3(localPosition);
    this->localRotation = SerializableQuaternion(localRotation);
    // Present but empty, unlike the unset note that the default constructor leaves.
    note = QString();
}

InspectionMarkerCollection& InspectionMarkerDatabase::GetOrCreateCollection(const QString& anchorImageId)
{
    const auto found = std::ranges::find(collections, anchorImageId, &InspectionMarkerCollection::anchorImageId);
    if (found != collections.end())
        return *found;
    // The reference lasts until the next append, which may move the vector's elements.
    return collections.emplace_back(InspectionMarkerCollection{.anchorImageId = anchorImageId});
}

} // namespace Tillora
