/*
 * Declares the filters that choose localization providers and anchors, and the request and answer
 * for updating an image anchor. Each filter member is optional, so a condition that was not set
 * stays distinct from one set to false, an empty text or an empty list. The update names its
 * anchor in a filter and carries the changes in a payload.
 */
#pragma once

#include "records/Paging.h"
#include "records/placement/AnchorData.h"

namespace Tillora {

struct LocalizationProvidersFilter {
    std::optional<PaginationInput> Pagination;
    std::optional<QString> SceneID;
    std::optional<QStringList> LocalizationProviderIDs;
    std::optional<QStringList> LocalizationProviderTypes;
    std::optional<QStringList> MetadataSchemaDefinitionNames;
    std::optional<QString> Order;
    std::optional<QString> Orderby;
};
BOOST_DESCRIBE_STRUCT(LocalizationProvidersFilter, (),
                      (Pagination, SceneID, LocalizationProviderIDs, LocalizationProviderTypes,
                       MetadataSchemaDefinitionNames, Order, Orderby))

struct AnchorsFilter {
    std::optional<PaginationInput> Pagination;
    std::optional<QString> SceneID;
    std::optional<QString> AnchorsGroupID;
    std::optional<QString> CreatorID;
    std::optional<QStringList> AnchorTypes;
    // Unset sets no condition, whereas false is a value of its own; Expired works the same way.
    std::optional<bool> Registered;
    std::optional<QStringList> AnchorIDs;
    std::optional<QStringList> CloudAnchorIDs;
    std::optional<bool> Expired;
    std::optional<QString> Order;
    std::optional<QString> Orderby;
};
BOOST_DESCRIBE_STRUCT(AnchorsFilter, (),
                      (Pagination, SceneID, AnchorsGroupID, CreatorID, AnchorTypes, Registered, AnchorIDs,
                       CloudAnchorIDs, Expired, Order, Orderby))

struct UpdateImageAnchorFilter {
    QString AnchorID;
};
BOOST_DESCRIBE_STRUCT(UpdateImageAnchorFilter, (), (AnchorID))

struct UpdateImageAnchorPayload {
    std::optional<bool> Registered;
    // Holds the sending form of the matrix, which must be built explicitly from a
    // TransformMatrixData.
    std::optional<TransformMatrixDataNetwork> transform;
};
BOOST_DESCRIBE_STRUCT(UpdateImageAnchorPayload, (), (Registered, transform))

struct UpdateImageAnchorParams {
    // The two halves are described but this pair is not, so code that walks descriptions has to
    // take them separately.
    UpdateImageAnchorFilter Filter;
    UpdateImageAnchorPayload Payload;
};

struct UpdateImageAnchorResponseData {
    // Null unless an answer supplies the anchor.
    std::shared_ptr<AnchorData> UpdatedImageAnchor;
};
BOOST_DESCRIBE_STRUCT(UpdateImageAnchorResponseData, (), (UpdatedImageAnchor))

} // namespace Tillora
