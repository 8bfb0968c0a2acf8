/*
 * Turns a step's media objects into attachment records, singly or as a list that keeps their
 * order.
 */
#include "records/tasks/StepMediaAttachments.h"

namespace Tillora {

std::optional<AttachmentData> MediaAssetConverter::ToAttachmentData(const SceneObjectWithAsset& object)
{
    // The asset is tested first, since its content can be looked at only if it exists.
    if (!object.asset || !object.asset->content)
        return std::nullopt;
    const MediaAssetContent& content = *object.asset->content;
    // The id is the asset's, not the scene object's. `Owner` stays empty and both times stay 0.
    return AttachmentData{
        .Id = object.asset->id,
        .Name = content.name,
        .Size = content.size,
        .Mime = content.mime,
        .Filetype = content.filetype,
        .Source = content.source,
        .Optimized = content.optimized,
        .Thumb = content.thumb,
        .Status = content.status,
    };
}

std::vector<AttachmentData> MediaAssetConverter::ToAttachmentDataList(const std::vector<SceneObjectWithAsset>& objects)
{
    std::vector<AttachmentData> attachments;
    for (const SceneObjectWithAsset& object : objects) {
        if (auto attachment = ToAttachmentData(object))
            attachments.push_back(std::move(*attachment));
    }
    return attachments;
}

} // namespace Tillora
