#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// The names are also the `Filetype` values of attachments.
enum class MediaType { image, document, video, audio, unknown };
BOOST_DESCRIBE_ENUM(MediaType, image, document, video, audio, unknown)

/// A local file that the user picked. Its `Path` is empty when nothing was picked.
struct MediaResult {
    QString Path;
    QString FileName;
    QString MimeType;
    Tillora::MediaType MediaType = Tillora::MediaType::image;

    bool operator==(const MediaResult&) const = default;
};

} // namespace Tillora
