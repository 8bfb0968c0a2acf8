#pragma once

#include "records/scene/MediaSceneObjects.h"
#include "records/tasks/AttachmentData.h"

/// Lets the attachment viewers show a step's media.
namespace Tillora::MediaAssetConverter {

std::optional<AttachmentData> ToAttachmentData(const SceneObjectWithAsset& object);
/// Skips the objects without content.
std::vector<AttachmentData> ToAttachmentDataList(const std::vector<SceneObjectWithAsset>& objects);

} // namespace Tillora::MediaAssetConverter
