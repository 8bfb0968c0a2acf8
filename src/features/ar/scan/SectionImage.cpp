/*
 * Resolves a picture's name to its anchor, and from there to a schema, section or facility in the
 * session's data. ClassifySectionImage stops at the first step that fails and returns what it has
 * so far.
 */
#include "features/ar/scan/SectionImage.h"

#include "core/DataManager.h"
#include "core/SessionRecords.h"

namespace Tillora {

SectionImage ClassifySectionImage(const TrackedImageResult& result)
{
    SectionImage image;
    const auto anchor = result.ImageName.isEmpty() ? nullptr : Data().GetAnchorDataFromAnchorId(result.ImageName);
    if (!anchor)
        return image;
    image.schema = Data().GetMetadataSchemaForAnchorData(anchor);
    // Equipment is settled by schema alone, so scanned and desired stay null for it.
    if (!ProviderSchemaNames::IsSpaceSchema(image.schema)) {
        image.kind = SectionImage::Kind::Equipment;
        return image;
    }
    image.scanned = Data().GetAnchorsGroupFromAnchorData(anchor);
    // The kind is still Unknown here, but the schema is already filled in.
    if (!image.scanned)
        return image;
    image.desired = Data().DesiredAnchorGroup;
    // Two sections without a provider count as one.
    const bool chosen = !image.desired || GetProviderID(*image.scanned) == GetProviderID(*image.desired);
    image.kind = chosen ? SectionImage::Kind::Section : SectionImage::Kind::OtherSection;
    return image;
}

QString FacilityOfImage(const QString& anchorId)
{
    const auto anchor = anchorId.isEmpty() ? nullptr : Data().GetAnchorDataFromAnchorId(anchorId);
    return anchor ? Data().GetFacilityIDFromAnchorData(anchor) : QString();
}

} // namespace Tillora
