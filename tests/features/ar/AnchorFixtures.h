/*
 * Builds anchor test data: the PNG bytes of a picture, and anchors appended to an organization's
 * response.
 */
#pragma once

#include "records/organizations/OrganizationRelatedData.h"

#include <QBuffer>
#include <QImage>

namespace Testing {

inline QByteArray Png(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

/// Adds an uncalibrated 20 cm picture to `data`.
inline std::shared_ptr<Tillora::ImageAnchor> AddAnchor(Tillora::OrganizationRelatedResponseData& data,
                                                       const QString& id, const QString& groupId, const QString& url)
{
    const auto image = std::make_shared<Tillora::ImageAnchor>();
    image->Source = url;
    image->SizeInCm = 20;
    data.Anchors.Items.push_back(std::make_shared<Tillora::AnchorData>(
        Tillora::AnchorData{.Id = id, .AnchorsGroupID = groupId, .Content = image}));
    // The stored anchor holds the same object, so a change made through the returned pointer shows
    // in `data`.
    return image;
}

} // namespace Testing
